// The machine's screens and text: mode selection, the 80 x 25 cell grid, the
// cursor and colours, text drawn into graphics modes, the function-key line.
#include <algorithm>

#include "platform/font.h"
#include "platform/graphics_mode.h"
#include "platform/machine.h"

namespace orr {

namespace {
constexpr int keyCount = 10;
constexpr int keyLabelLength = 6;
constexpr int keyFieldWidth = 8;  // number, label and one blank
constexpr std::uint8_t legendNumberColour = 7, legendLabelColour = 0;
constexpr int blinkOffset = 16;
}  // namespace

Machine::Machine(Console& console, ProgramFiles& files) : console_(console), files_(files) {
    keyLabels_.fill(std::string(keyLabelLength, ' '));
}

int Machine::foregroundColour() const {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    return layout ? layout->foreground : 7;
}

int Machine::cellWidth() const {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    return layout ? layout->cellWidth : 0;
}

int Machine::cellHeight() const {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    return layout ? layout->cellHeight : 0;
}

int Machine::colourCount() const {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    return layout ? layout->colours : 16;
}

void Machine::enterMode(int mode) {
    const GraphicsModeLayout* layout = graphicsModeLayout(mode);
    screen_.mode = layout ? mode : 0;
    screen_.width = layout ? layout->width : 0;
    screen_.height = layout ? layout->height : 0;
    screen_.pixels.assign(static_cast<std::size_t>(screen_.width) * static_cast<std::size_t>(screen_.height), 0);
    pixelsCovered();
    view_ = layout ? View{0, 0, screen_.width - 1, screen_.height - 1} : View{};
    ink_ = static_cast<std::uint8_t>(layout ? layout->foreground : 0);
    world_ = World{};
    clearScreen();
}

void Machine::selectTextMode() { enterMode(0); }

void Machine::selectGraphicsMode(double graphicsModeCode) {
    const auto mode = emulatedModeOfCode(graphicsModeCode);
    if (!mode) {
        errors().raise(errnum::illegalFunctionCall, "no such graphics mode");
        return;
    }
    enterMode(*mode);
}

void Machine::locate(int row, int column) {
    screen_.cursorRow = std::clamp(row, 1, rows);
    screen_.cursorColumn = std::clamp(column, 1, columns);
}

void Machine::setColour(int foreground, int background) {
    foreground_ = std::clamp(foreground, 0, 2 * blinkOffset - 1);
    background_ = std::clamp(background, 0, 15);
}

void Machine::setBorder(int colour) { screen_.border = std::clamp(colour, 0, 15); }

void Machine::clearCells() {
    const TextCell blank = screen_.mode == 0
        ? TextCell{' ', static_cast<std::uint8_t>(foreground_ % blinkOffset), static_cast<std::uint8_t>(background_), false}
        : TextCell{' ', static_cast<std::uint8_t>(foregroundColour()), 0, false};
    screen_.cells.fill(blank);
}

void Machine::clearScreen() {
    clearCells();
    std::fill(screen_.pixels.begin(), screen_.pixels.end(), std::uint8_t{0});
    pixelsCovered();
    screen_.cursorRow = 1;
    screen_.cursorColumn = 1;
    if (screen_.keyLineShown) drawKeyLine();
}

void Machine::drawGlyph(int row, int column, std::uint8_t ch, std::uint8_t ink, std::uint8_t paper) {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    if (!layout) return;
    const auto glyph = glyphRows(layout->fontLines, ch);
    const int left = (column - 1) * layout->cellWidth;
    const int top = (row - 1) * layout->cellHeight;
    // Figures are clipped to the view rectangle: only a cell over it can cover them.
    if (left <= view_.x2 && left + layout->cellWidth > view_.x1 && top <= view_.y2 && top + layout->cellHeight > view_.y1)
        pixelsCovered();
    const int cellW = std::min(layout->cellWidth, screen_.width - left);
    const bool ninth = extendsNinthColumn(ch);
    for (int gy = 0; gy < layout->cellHeight && top + gy < screen_.height; ++gy) {
        const unsigned bits = gy < static_cast<int>(glyph.size()) ? glyph[static_cast<std::size_t>(gy)] : 0u;
        std::uint8_t* out = screen_.pixels.data() + static_cast<std::ptrdiff_t>(top + gy) * screen_.width + left;
        for (int gx = 0; gx < cellW; ++gx) {
            const bool lit = gx < glyphWidth ? ((bits >> (glyphWidth - 1 - gx)) & 1u) != 0 : ninth && (bits & 1u);
            out[gx] = lit ? ink : paper;
        }
    }
}

void Machine::putCell(int row, int column, TextCell cell, bool reverse) {
    if (screen_.mode == 0) {
        if (reverse) std::swap(cell.fg, cell.bg);
        cellAt(row, column) = cell;
        return;
    }
    // On a graphics screen text is in the mode's colour; reverse video lights
    // the cell and leaves the glyph dark.
    const auto ink = static_cast<std::uint8_t>(foregroundColour());
    cell = reverse ? TextCell{cell.ch, 0, ink, false} : TextCell{cell.ch, ink, 0, false};
    cellAt(row, column) = cell;
    drawGlyph(row, column, cell.ch, cell.fg, cell.bg);
}

void Machine::putChar(std::uint8_t ch) {
    if (screen_.cursorRow > lastTextRow()) return;
    const TextCell cell{ch, static_cast<std::uint8_t>(foreground_ % blinkOffset),
                        static_cast<std::uint8_t>(background_), foreground_ >= blinkOffset};
    putCell(screen_.cursorRow, screen_.cursorColumn, cell, false);
    if (++screen_.cursorColumn > columns) {
        screen_.cursorColumn = 1;
        ++screen_.cursorRow;
    }
}

void Machine::print(std::string_view cp437) {
    for (char c : cp437) {
        if (screen_.cursorRow > lastTextRow()) return;  // the screen never scrolls
        putChar(static_cast<std::uint8_t>(c));
    }
}

void Machine::printAt(int row, int column, std::string_view cp437) {
    locate(row, column);
    print(cp437);
}

// ---- function-key line ----------------------------------------------------------

void Machine::setKeyLabel(int key, std::string_view label) {
    if (key < 1 || key > keyCount) return;
    std::string text(label.substr(0, keyLabelLength));
    text.resize(keyLabelLength, ' ');
    // Every calculation run defines the same ten labels again: only a label
    // that changes needs the shown line drawn anew.
    std::string& current = keyLabels_[static_cast<std::size_t>(key - 1)];
    if (current == text) return;
    current = text;
    if (screen_.keyLineShown) drawKeyLine();
}

void Machine::showKeyLine(bool shown) {
    // Every calculation run shows the line again; while it is shown nothing
    // but a loaded picture writes row 25, so an intact line is left alone.
    if (shown && screen_.keyLineShown && keyLineIntact_) return;
    screen_.keyLineShown = shown;
    if (shown) drawKeyLine();
    else blankKeyLine();
}

void Machine::drawKeyLine() {
    keyLineIntact_ = true;
    const TextCell normal{' ', legendNumberColour, 0, false};
    const TextCell label{' ', legendLabelColour, legendNumberColour, false};
    for (int key = 1; key <= keyCount; ++key) {
        const std::string number = std::to_string(key);
        const int labelChars = keyFieldWidth - 1 - static_cast<int>(number.size());
        int column = (key - 1) * keyFieldWidth + 1;
        for (char c : number) putCell(rows, column++, TextCell{static_cast<std::uint8_t>(c), normal.fg, normal.bg, false}, false);
        const std::string& text = keyLabels_[static_cast<std::size_t>(key - 1)];
        for (int i = 0; i < labelChars; ++i) {
            const auto ch = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
            // In text mode the label's colours are written swapped; graphics
            // modes draw it as a lit cell.
            if (screen_.mode == 0) putCell(rows, column++, TextCell{ch, label.fg, label.bg, false}, false);
            else putCell(rows, column++, TextCell{ch, 0, 0, false}, true);
        }
        putCell(rows, column, normal, false);
    }
}

void Machine::blankKeyLine() {
    // Blanked in the current colours, so that a screen cleared in a colour stays whole.
    const TextCell blank{' ', static_cast<std::uint8_t>(foreground_ % blinkOffset),
                         static_cast<std::uint8_t>(background_), false};
    for (int column = 1; column <= columns; ++column) putCell(rows, column, blank, false);
}

}  // namespace orr
