// Screen change detection by comparing copies: cheap next to drawing a frame.
#include "platform/display_snapshot.h"

#include <algorithm>

namespace orr {
namespace {

// Holds the last display taken and compares each new one with it field by field, cell by cell and
// then by pixels. update both answers and stores, so a second call with an unchanged display says
// false.
bool sameCell(const TextCell& a, const TextCell& b) {
    return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.blink == b.blink;
}

}  // namespace

bool DisplaySnapshot::update(const DisplayState& display) {
    // The cursor's place matters only while it is shown.
    const int row = display.lineEntry ? display.shownCursorRow() : 0;
    // With no line entry both places are stored as 0, so a hidden cursor's moves count as no
    // change.
    const int column = display.lineEntry ? display.cursorColumn : 0;
    // The initial mode of -1 matches no display mode, so the first update reports a change.
    bool changed = mode != display.mode || border != display.border || keyLine != display.keyLineShown ||
                   monochrome != display.monochrome || lineEntry != display.lineEntry || cursorRow != row ||
                   cursorColumn != column;
    mode = display.mode;
    border = display.border;
    keyLine = display.keyLineShown;
    monochrome = display.monochrome;
    lineEntry = display.lineEntry;
    cursorRow = row;
    cursorColumn = column;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!sameCell(cells[i], display.cells[i])) {
            cells[i] = display.cells[i];
            changed = true;
        }
    }
    if (pixels != display.pixels) {
        pixels = display.pixels;
        changed = true;
    }
    return changed;
}

// Looks at the held cells, as of the last update.
bool DisplaySnapshot::anyBlinking() const {
    return std::any_of(cells.begin(), cells.end(), [](const TextCell& c) { return c.blink; });
}

}  // namespace orr
