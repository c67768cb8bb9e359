// Label text written only where it changes.
#include "views/sky_window_text.h"

namespace orr {

namespace {

bool alreadyShown(Machine& pc, int row, int column, std::string_view text) {
    if (pc.displayMode() == 0) return false;  // the text screen costs nothing to rewrite
    if (row < 1 || row > Machine::rows || column < 1 ||
        column + static_cast<int>(text.size()) - 1 > Machine::columns)
        return false;
    const int ink = pc.foregroundColour();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const TextCell& cell = pc.cell(row, column + static_cast<int>(i));
        if (cell.ch != static_cast<unsigned char>(text[i]) || cell.fg != ink || cell.bg != 0 || cell.blink)
            return false;
    }
    return true;
}

}  // namespace

void printChanged(Machine& pc, int row, int column, std::string_view cp437) {
    if (alreadyShown(pc, row, column, cp437)) {
        // Where the print would have left the cursor, wrapping after column 80.
        const int next = column + static_cast<int>(cp437.size());
        if (next > Machine::columns) pc.locate(row + 1, 1);
        else pc.locate(row, next);
        return;
    }
    pc.printAt(row, column, cp437);
}

void writeLegendLines(Machine& pc, int column, std::span<const LegendLine> lines) {
    for (const LegendLine& line : lines) pc.printAt(line.row, column, line.text);
}

}  // namespace orr
