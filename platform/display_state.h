// The emulated display as the machine holds it: what the picture is made of
// (mode, text cells, pixels, border), the cursor and the beeps. Front ends
// (the window, the headless runner, the web page, the terminal) read it and
// nothing else of the machine; only the machine's parts write it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orr {

struct TextCell {
    std::uint8_t ch = ' ';   // CP437 byte
    std::uint8_t fg = 7;     // 0-15
    std::uint8_t bg = 0;     // 0-7 (0-15 kept as written)
    bool blink = false;
};

struct DisplayState {
    static constexpr int rows = 25;
    static constexpr int columns = 80;
    using CellGrid = std::array<TextCell, static_cast<std::size_t>(rows * columns)>;

    int mode = 0;                      // 0 the 80 x 25 text screen, 1 to 5 a graphics mode
    int width = 0, height = 0;         // pixels of the graphics mode; 0 on the text screen
    CellGrid cells{};                  // row by row from the top left; on graphics screens the text drawn there
    std::vector<std::uint8_t> pixels;  // colour numbers, width x height, rows top first
    int border = 0;                    // the border colour 0-15
    bool keyLineShown = false;         // row 25 holds the function-key line
    int cursorRow = 1;                 // may stand one past the last row, where writes are dropped
    int cursorColumn = 1;
    bool lineEntry = false;            // the program waits for a typed line at the cursor
    bool monochrome = false;           // the monitor is monochrome (modes 2 and 5): its text screen too
    int beeps = 0;                     // beeps sounded since the machine started

    // The cell at row and column from 1; a blank cell outside the screen.
    const TextCell& cell(int row, int column) const {
        static const TextCell outside{};
        if (row < 1 || row > rows || column < 1 || column > columns) return outside;
        return cells[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
    }
    // The cursor's row as the screen shows it: never past the last row.
    int shownCursorRow() const { return std::min(cursorRow, rows); }
    // The colour number of a screen pixel, 0 outside the screen.
    std::uint8_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

}  // namespace orr
