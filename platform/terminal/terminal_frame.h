// A picture of the whole terminal as character cells in 16 ANSI colours, and
// the painter that sends a terminal only the cells that changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orr {

// One terminal cell: a Unicode character, ANSI colours 0-15 (0 black,
// 1 red ... 7 white, 8-15 their bright forms) and the blink attribute.
struct TerminalCell {
    char32_t ch = U' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool blink = false;
    bool operator==(const TerminalCell&) const = default;
};

struct TerminalFrame {
    int columns = 0, rows = 0;
    std::vector<TerminalCell> cells;  // rows top first
    bool cursorShown = false;              // the cursor is visible
    int cursorRow = -1, cursorColumn = -1;  // where it stands, from 0; -1 anywhere

    void reset(int columnCount, int rowCount);  // every cell a black blank, no cursor
    TerminalCell& at(int row, int column) {
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
    const TerminalCell& at(int row, int column) const {
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
    bool contains(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
};

// The ANSI colour of each colour number of the text palette (CGA order:
// 1 blue, 4 red, 6 brown).
std::uint8_t ansiOfTextColour(int colour);

// Keeps what the terminal shows and writes the escape text that changes it
// into a new frame: cursor moves, colour changes and characters of changed
// cells only, then the cursor. A frame equal to the one shown writes nothing.
class FramePainter {
public:
    // Forget what the terminal shows (after a resize, a clear or a picture
    // drawn over it): the next paint writes every cell.
    void invalidate() { valid_ = false; }
    void paint(const TerminalFrame& next, std::string& out);

private:
    void moveTo(int row, int column, std::string& out);
    void setAttributes(const TerminalCell& cell, std::string& out);
    void placeCursor(const TerminalFrame& next, std::string& out);

    TerminalFrame shown_;
    bool valid_ = false;
    bool attributesKnown_ = false;
    TerminalCell attributes_;
    int row_ = -1, column_ = -1;  // where the terminal's cursor is; -1 unknown
    bool cursorKnown_ = false;
    bool cursorShown_ = false;
};

}  // namespace orr
