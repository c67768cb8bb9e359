// The frame painter: the smallest escape text that brings the terminal from
// the frame it shows to the next one, cell by cell.
#include "platform/terminal/terminal_frame.h"

#include <array>

#include "platform/cp437.h"

namespace orr {
namespace {

// CGA colour numbers carry blue in bit 0 and red in bit 2; ANSI the other way round.
constexpr std::array<std::uint8_t, 16> ansiOfCga = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

void appendNumber(std::string& out, int value) { out += std::to_string(value); }

}  // namespace

std::uint8_t ansiOfTextColour(int colour) { return ansiOfCga[static_cast<std::size_t>(colour & 15)]; }

void TerminalFrame::reset(int columnCount, int rowCount) {
    columns = columnCount;
    rows = rowCount;
    cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), TerminalCell{});
    cursorShown = false;
    cursorRow = cursorColumn = -1;
}

void FramePainter::moveTo(int row, int column, std::string& out) {
    if (row == row_ && column == column_) return;
    if (row == row_ && column > column_ && column_ >= 0 && column - column_ <= 3) {
        out += "\x1b[";
        appendNumber(out, column - column_);
        out += 'C';
    } else {
        out += "\x1b[";
        appendNumber(out, row + 1);
        out += ';';
        appendNumber(out, column + 1);
        out += 'H';
    }
    row_ = row;
    column_ = column;
}

void FramePainter::setAttributes(const TerminalCell& cell, std::string& out) {
    if (attributesKnown_ && cell.fg == attributes_.fg && cell.bg == attributes_.bg && cell.blink == attributes_.blink)
        return;
    // Always a whole attribute set after a reset, so no bold or underline of
    // the terminal's own state survives.
    out += "\x1b[0;";
    appendNumber(out, cell.fg < 8 ? 30 + cell.fg : 90 + cell.fg - 8);
    out += ';';
    appendNumber(out, cell.bg < 8 ? 40 + cell.bg : 100 + cell.bg - 8);
    if (cell.blink) out += ";5";
    out += 'm';
    attributes_ = cell;
    attributesKnown_ = true;
}

void FramePainter::placeCursor(const TerminalFrame& next, std::string& out) {
    if (next.cursorRow >= 0 && next.cursorColumn >= 0) moveTo(next.cursorRow, next.cursorColumn, out);
    if (cursorKnown_ && cursorShown_ == next.cursorShown) return;
    out += next.cursorShown ? "\x1b[?25h" : "\x1b[?25l";
    cursorKnown_ = true;
    cursorShown_ = next.cursorShown;
}

void FramePainter::paint(const TerminalFrame& next, std::string& out) {
    const bool whole = !valid_ || shown_.columns != next.columns || shown_.rows != next.rows;
    if (whole) {
        row_ = column_ = -1;
        attributesKnown_ = false;
        cursorKnown_ = false;
    }
    bool hidden = false;  // the cursor is hidden while cells are written, so it never flickers across
    for (int row = 0; row < next.rows; ++row)
        for (int column = 0; column < next.columns; ++column) {
            const TerminalCell& cell = next.at(row, column);
            if (!whole && cell == shown_.at(row, column)) continue;
            if (!hidden) {
                if (!cursorKnown_ || cursorShown_) out += "\x1b[?25l";
                cursorShown_ = false;
                cursorKnown_ = true;
                hidden = true;
            }
            moveTo(row, column, out);
            setAttributes(cell, out);
            appendUtf8(out, cell.ch);
            // After the last column the terminal waits to wrap: where the
            // cursor stands is no longer known.
            column_ = column + 1 < next.columns ? column + 1 : -1;
        }
    placeCursor(next, out);
    shown_ = next;
    valid_ = true;
}

}  // namespace orr
