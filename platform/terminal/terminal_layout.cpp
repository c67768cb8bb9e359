// Text screens and the size message as terminal frames; where pictures go.
#include "platform/terminal/terminal_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/cp437.h"
#include "platform/display_state.h"

namespace orr {
namespace {

constexpr double pictureAspect = 4.0 / 3.0;
constexpr double defaultCellAspect = 2.0;  // a cell's height over its width

// The cell's shape comes from its pixels, 8 x 16 giving 2.0. A size not given returns early, which
// also avoids dividing by zero, and the clamp keeps an odd answer from stretching the picture's
// area without limit.
double cellAspect(const TerminalSize& size) {
    if (size.cellWidthPixels <= 0 || size.cellHeightPixels <= 0) return defaultCellAspect;
    const double aspect = static_cast<double>(size.cellHeightPixels) / size.cellWidthPixels;
    return std::clamp(aspect, 0.5, 4.0);
}

// Division drops the half cell: 80 columns in 101 start at 10, leaving 11 on the right. An area
// larger than the terminal can get a negative left or top.
CellArea centred(const TerminalSize& size, int columns, int rows) {
    return {(size.columns - columns) / 2, (size.rows - rows) / 2, columns, rows};
}

// Text wider than the frame starts at column 0 and loses its end. Rows outside the frame are
// skipped, so drawTooSmall may pass row -1 on a one-row terminal.
void writeCentred(TerminalFrame& frame, int row, std::string_view text) {
    if (row < 0 || row >= frame.rows) return;
    const int length = static_cast<int>(text.size());
    const int start = std::max(0, (frame.columns - length) / 2);
    for (int i = 0; i < length && start + i < frame.columns; ++i)
        frame.at(row, start + i) = TerminalCell{static_cast<char32_t>(text[static_cast<std::size_t>(i)]), 15, 0, false};
}

}  // namespace

bool largeEnough(const TerminalSize& size) { return size.columns >= minimumColumns && size.rows >= minimumRows; }

CellArea textArea(const TerminalSize& size) { return centred(size, minimumColumns, minimumRows); }

// Tries the full height first, then the full width if that is too wide. With 120 x 60 cells of
// aspect 2, 60 rows would need 160 columns, so it takes 120 columns and 45 rows, at top 7.
CellArea pictureArea(const TerminalSize& size) {
    const double aspect = cellAspect(size);
    int rows = size.rows;
    int columns = static_cast<int>(std::lround(rows * aspect * pictureAspect));
    if (columns > size.columns) {
        columns = size.columns;
        rows = static_cast<int>(std::lround(columns / aspect / pictureAspect));
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow, when the terminal is under the minimum.
    columns = std::clamp(columns, minimumColumns, std::max(minimumColumns, size.columns));
    rows = std::clamp(rows, minimumRows, std::max(minimumRows, size.rows));
    return centred(size, columns, rows);
}

std::optional<CellArea> imageArea(const TerminalSize& size, PixelLimit limit, int cellWidth, int cellHeight) {
    CellArea area = pictureArea(size);
    if (area.top + area.rows >= size.rows && area.rows > 1) --area.rows;
    if (cellWidth <= 0 || cellHeight <= 0 || limit.width <= 0 || limit.height <= 0) return std::nullopt;
    const int mostColumns = limit.width / cellWidth, mostRows = limit.height / cellHeight;
    if (area.columns <= mostColumns && area.rows <= mostRows) return area;
    // The tighter ratio scales both sides, and truncating keeps them within the limit. An area of
    // 120 x 45 with room for 90 x 50 scales by 0.75 to 90 x 33.
    const double scale = std::min(static_cast<double>(mostColumns) / area.columns,
                                  static_cast<double>(mostRows) / area.rows);
    const int columns = static_cast<int>(area.columns * scale), rows = static_cast<int>(area.rows * scale);
    if (columns < minimumColumns || rows < minimumRows) return std::nullopt;
    return centred(size, columns, rows);
}

void drawTooSmall(const TerminalSize& size, TerminalFrame& frame) {
    frame.reset(size.columns, size.rows);
    const std::string now = "This terminal is " + std::to_string(size.columns) + " x " + std::to_string(size.rows) + ".";
    const int middle = size.rows / 2;
    writeCentred(frame, middle - 1, "orramund needs a terminal of at least 80 x 25.");
    writeCentred(frame, middle, now);
    writeCentred(frame, middle + 1, "Please make it larger; the program waits.");
}

// Call only when largeEnough holds: in a smaller terminal the centred area reaches outside the
// frame.
void drawTextScreen(const DisplayState& display, const TerminalSize& size, TerminalFrame& frame) {
    frame.reset(size.columns, size.rows);
    const CellArea area = textArea(size);
    for (int row = 1; row <= DisplayState::rows; ++row)
        for (int column = 1; column <= DisplayState::columns; ++column) {
            const TextCell& cell = display.cell(row, column);
            TerminalCell& out = frame.at(area.top + row - 1, area.left + column - 1);
            out.ch = cell.ch == 0 ? U' ' : cp437ToUnicode(cell.ch);
            out.fg = ansiOfTextColour(cell.fg);
            out.bg = ansiOfTextColour(cell.bg);
            out.blink = cell.blink;
        }
    frame.cursorShown = display.lineEntry;
    frame.cursorRow = area.top + display.shownCursorRow() - 1;
    // The clamp keeps the cursor inside the text area even if the stored column lies outside 1 to
    // 80.
    frame.cursorColumn = area.left + std::clamp(display.cursorColumn, 1, DisplayState::columns) - 1;
}

}  // namespace orr
