// Graphics screens through libchafa, and the program's text laid over a
// symbol picture.
#include "platform/terminal/graphics_picture.h"

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/graphics_mode.h"
#include "platform/display_state.h"
#include "platform/terminal/terminal_colours.h"
#include "platform/render.h"

namespace orr {
namespace {

// A cell size for image protocols when the terminal does not give its own.
constexpr int fallbackCellWidth = 10, fallbackCellHeight = 20;

bool printed(std::uint8_t ch) { return ch != 0 && ch != ' '; }

// The terminal cells [first, last) that pixels [from, to) cover along one
// axis of a picture of `pixels` shown on `cells` cells starting at `start`.
struct Span {
    int first, last;
};
Span spanOf(int from, int to, int pixels, int start, int cells) {
    const int first = start + from * cells / pixels;
    const int last = start + (to * cells + pixels - 1) / pixels;  // every cell the pixels reach into
    return {first, std::max(first + 1, last)};
}

void blank(TerminalFrame& frame, Span rows, Span columns, std::uint8_t paper) {
    for (int row = rows.first; row < rows.last; ++row)
        for (int column = columns.first; column < columns.last; ++column)
            if (frame.contains(row, column)) frame.at(row, column) = TerminalCell{U' ', paper, paper, false};
}

struct TextGrid {
    int cellWidth, cellHeight;  // pixels of one character cell of the mode
    int rows, columns;          // the cells that lie wholly on the screen
};

std::optional<TextGrid> textGridOf(const DisplayState& display) {
    const GraphicsModeLayout* layout = graphicsModeLayout(display.mode);
    if (!layout || layout->cellWidth <= 0 || layout->cellHeight <= 0 || display.width <= 0 || display.height <= 0)
        return std::nullopt;
    return TextGrid{layout->cellWidth, layout->cellHeight,
                    std::min(DisplayState::rows, display.height / layout->cellHeight),
                    std::min(DisplayState::columns, display.width / layout->cellWidth)};
}

// The terminal row where the text of a text row (from 1) goes: the one under its middle.
int textRowOnPicture(const DisplayState& display, const TextGrid& grid, const CellArea& area, int row) {
    const int top = (row - 1) * grid.cellHeight;
    return area.top + (2 * top + grid.cellHeight) * area.rows / (2 * display.height);
}

// The cells that the printed cells of a text row cover on the picture are
// blanked first for every row, so that no row's blanking reaches the text
// of the row above; only the text's own row takes the cell's paper.
void blankUnderText(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, const TextGrid& grid,
                    const CellArea& area, int row, TerminalFrame& frame) {
    const int top = (row - 1) * grid.cellHeight;
    const Span rows = spanOf(top, top + grid.cellHeight, display.height, area.top, area.rows);
    for (int column = 1; column <= grid.columns; ++column) {
        const TextCell& cell = display.cell(row, column);
        if (!printed(cell.ch)) continue;
        const int left = (column - 1) * grid.cellWidth;
        blank(frame, rows, spanOf(left, left + grid.cellWidth, display.width, area.left, area.columns), ansi[0]);
    }
}

void writeText(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, const TextGrid& grid,
               const CellArea& area, int row, TerminalFrame& frame) {
    const int textRow = textRowOnPicture(display, grid, area, row);
    int next = -1;  // where the next character of a run goes; -1 between runs
    for (int column = 1; column <= grid.columns; ++column) {
        const TextCell& cell = display.cell(row, column);
        if (!printed(cell.ch)) {
            next = -1;
            continue;
        }
        // The cell's paper on the text's own row (the key legend is light).
        const int left = (column - 1) * grid.cellWidth;
        const Span columns = spanOf(left, left + grid.cellWidth, display.width, area.left, area.columns);
        blank(frame, {textRow, textRow + 1}, columns, ansi[cell.bg & 15u]);
        const int at = next < 0 ? columns.first : next;
        if (frame.contains(textRow, at))
            frame.at(textRow, at) =
                TerminalCell{cp437ToUnicode(cell.ch), ansi[cell.fg & 15u], ansi[cell.bg & 15u], cell.blink};
        next = at + 1;
    }
}

// While the program waits for a typed line, the cursor stands where the
// text cell of the emulated cursor lies on the picture.
void placeCursor(const DisplayState& display, const TextGrid& grid, const CellArea& area, TerminalFrame& frame) {
    if (!display.lineEntry) return;
    const int row = textRowOnPicture(display, grid, area, display.shownCursorRow());
    const int column = area.left + (display.cursorColumn - 1) * grid.cellWidth * area.columns / display.width;
    if (!frame.contains(row, column)) return;
    frame.cursorShown = true;
    frame.cursorRow = row;
    frame.cursorColumn = column;
}

}  // namespace

void overlayText(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, const CellArea& area,
                 TerminalFrame& frame) {
    const auto grid = textGridOf(display);
    if (!grid) return;
    for (int row = 1; row <= grid->rows; ++row) blankUnderText(display, ansi, *grid, area, row, frame);
    for (int row = 1; row <= grid->rows; ++row) writeText(display, ansi, *grid, area, row, frame);
    placeCursor(display, *grid, area, frame);
}

ChafaPicture& GraphicsPicture::canvasFor(PixelProtocol protocol, const CellArea& area, const TerminalSize& size) {
    if (!image_ || !image_->fits(protocol, area.columns, area.rows)) {
        const int cellWidth = size.cellWidthPixels > 0 ? size.cellWidthPixels : fallbackCellWidth;
        const int cellHeight = size.cellHeightPixels > 0 ? size.cellHeightPixels : fallbackCellHeight;
        image_.reset();
        image_ = std::make_unique<ChafaPicture>(protocol, area.columns, area.rows, cellWidth, cellHeight);
    }
    return *image_;
}

void GraphicsPicture::drawSymbols(const DisplayState& display, Phosphor phosphor, const TerminalSize& size,
                                  TerminalFrame& frame) {
    frame.reset(size.columns, size.rows);
    if (display.width <= 0 || display.height <= 0) return;
    const auto ansi = ansiColoursOf(display.mode, phosphor);
    const CellArea area = pictureArea(size);
    symbols_.update(display, ansi, area.columns, area.rows);
    for (int row = 0; row < area.rows; ++row)
        for (int column = 0; column < area.columns; ++column) {
            const SymbolCell& cell = symbols_.at(column, row);
            if (frame.contains(area.top + row, area.left + column))
                frame.at(area.top + row, area.left + column) =
                    TerminalCell{cell.ch, static_cast<std::uint8_t>(cell.fg), static_cast<std::uint8_t>(cell.bg), false};
        }
    overlayText(display, ansi, area, frame);
}

std::optional<CellArea> GraphicsPicture::imageAreaFor(const TerminalSize& size, PixelLimit limit) {
    return imageArea(size, limit, size.cellWidthPixels > 0 ? size.cellWidthPixels : fallbackCellWidth,
                     size.cellHeightPixels > 0 ? size.cellHeightPixels : fallbackCellHeight);
}

std::string GraphicsPicture::drawImage(const DisplayState& display, Phosphor phosphor, PixelProtocol protocol,
                                       const TerminalSize& size, const CellArea& area, TerminalFrame& frame) {
    frame.reset(size.columns, size.rows);
    if (display.width <= 0 || display.height <= 0) return {};
    ChafaPicture& canvas = canvasFor(protocol, area, size);
    renderDisplay(display, phosphor, true, rendered_);
    canvas.draw(rendered_.rgba, rendered_.width, rendered_.height);
    return "\x1b[" + std::to_string(area.top + 1) + ';' + std::to_string(area.left + 1) + 'H' + canvas.imageText();
}

}  // namespace orr
