// Where the emulated display stands in a terminal of a given size: the text
// screen's 80 x 25 cells centred, a graphics picture as near 4:3 as the
// cells allow, and the message shown while the terminal is too small.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/terminal_frame.h"

namespace orr {

struct DisplayState;

inline constexpr int minimumColumns = 80, minimumRows = 25;

struct TerminalSize {
    int columns = 0, rows = 0;
    int cellWidthPixels = 0, cellHeightPixels = 0;  // 0 when the terminal does not say
    bool operator==(const TerminalSize&) const = default;
};

// A rectangle of terminal cells, from 0.
struct CellArea {
    int left = 0, top = 0, columns = 0, rows = 0;
};

bool largeEnough(const TerminalSize& size);

// The 80 x 25 text screen, centred.
CellArea textArea(const TerminalSize& size);

// The area a graphics picture fills: as large as the terminal allows at a
// 4:3 picture (cells taken as twice as tall as wide unless the terminal
// gives their pixels), never smaller than 80 x 25 so that the program's text
// keeps a cell of its own, centred.
CellArea pictureArea(const TerminalSize& size);

// The largest image a terminal shows, in pixels.
struct PixelLimit {
    int width = 0, height = 0;
};

// Where a sixel or kitty image goes: the picture area (a row short of the
// bottom, where an image could scroll the screen), made smaller, still 4:3,
// to keep within `limit` with cells of the pixels given; nothing when that
// would be smaller than 80 x 25 cells (symbols are drawn then).
std::optional<CellArea> imageArea(const TerminalSize& size, PixelLimit limit, int cellWidth, int cellHeight);

// The message of a terminal smaller than 80 x 25, centred as far as it fits.
void drawTooSmall(const TerminalSize& size, TerminalFrame& frame);

// The text screen as terminal cells: each CP437 character as its Unicode
// character, its colours as ANSI colours, the cursor where the emulated
// cursor stands (visible while the program waits for a typed line).
void drawTextScreen(const DisplayState& display, const TerminalSize& size, TerminalFrame& frame);

}  // namespace orr
