// Screen change detection by comparing copies: cheap next to drawing a frame.
#include "platform/window/display_snapshot.h"

#include <algorithm>

namespace orr {
namespace {

// Keeps a copy of the mode, border, key line, text cells and pixels; update compares the machine
// with that copy and brings it up to date as it goes, so a second call with nothing altered
// returns false.
bool sameCell(const TextCell& a, const TextCell& b) {
    return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.blink == b.blink;
}

}  // namespace

bool DisplaySnapshot::update(const Machine& machine) {
    bool changed = mode != machine.displayMode() || border != machine.borderColour() ||
                   keyLine != machine.keyLineShown();
    mode = machine.displayMode();
    border = machine.borderColour();
    keyLine = machine.keyLineShown();
    for (int row = 1; row <= Machine::rows; ++row) {
        for (int column = 1; column <= Machine::columns; ++column) {
            // Rows and columns count from 1, cells from 0: with 80 columns, row 2 column 1 is
            // index 80.
            TextCell& held = cells[static_cast<std::size_t>((row - 1) * Machine::columns + column - 1)];
            const TextCell& now = machine.cell(row, column);
            if (!sameCell(held, now)) {
                held = now;
                changed = true;
            }
        }
    }
    const std::vector<std::uint8_t>& framebuffer = machine.framebuffer();
    if (pixels != framebuffer) {
        pixels = framebuffer;
        changed = true;
    }
    return changed;
}

// Goes by the copy, so it answers for the last update.
bool DisplaySnapshot::anyBlinking() const {
    return std::any_of(cells.begin(), cells.end(), [](const TextCell& c) { return c.blink; });
}

}  // namespace orr
