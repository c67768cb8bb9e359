// The text screen: the 80 x 25 cell grid, the cursor and colours, text drawn
// into graphics modes, the function-key line.
#include "platform/text_screen.h"

#include <algorithm>

namespace orr {

namespace {
constexpr int rows = DisplayState::rows, columns = DisplayState::columns;
constexpr int keyLabelLength = 6;
constexpr int keyFieldWidth = 8;  // number, label and one blank
constexpr std::uint8_t legendNumberColour = 7, legendLabelColour = 0;
constexpr int blinkOffset = 16;
}  // namespace

TextScreen::TextScreen(DisplayState& screen, GraphicsAdapter& graphics) : screen_(screen), graphics_(graphics) {
    keyLabels_.fill(std::string(keyLabelLength, ' '));
}

void TextScreen::locate(int row, int column) {
    screen_.cursorRow = std::clamp(row, 1, rows);
    screen_.cursorColumn = std::clamp(column, 1, columns);
}

void TextScreen::setColour(int foreground, int background) {
    foreground_ = std::clamp(foreground, 0, 2 * blinkOffset - 1);
    background_ = std::clamp(background, 0, 15);
}

void TextScreen::setBorder(int colour) { screen_.border = std::clamp(colour, 0, 15); }

void TextScreen::clearCells() {
    const TextCell blank = screen_.mode == 0
        ? TextCell{' ', static_cast<std::uint8_t>(foreground_ % blinkOffset), static_cast<std::uint8_t>(background_), false}
        : TextCell{' ', static_cast<std::uint8_t>(graphics_.foregroundColour()), 0, false};
    screen_.cells.fill(blank);
}

void TextScreen::clearScreen() {
    clearCells();
    graphics_.clearPixels();
    screen_.cursorRow = 1;
    screen_.cursorColumn = 1;
    if (screen_.keyLineShown) drawKeyLine();
}

void TextScreen::putCell(int row, int column, TextCell cell, bool reverse) {
    if (screen_.mode == 0) {
        if (reverse) std::swap(cell.fg, cell.bg);
        cellAt(row, column) = cell;
        return;
    }
    // On a graphics screen text is in the mode's colour; reverse video lights
    // the cell and leaves the glyph dark.
    const auto ink = static_cast<std::uint8_t>(graphics_.foregroundColour());
    cell = reverse ? TextCell{cell.ch, 0, ink, false} : TextCell{cell.ch, ink, 0, false};
    cellAt(row, column) = cell;
    graphics_.drawGlyph(row, column, cell.ch, cell.fg, cell.bg);
}

void TextScreen::putChar(std::uint8_t ch) {
    if (screen_.cursorRow > lastTextRow()) return;
    const TextCell cell{ch, static_cast<std::uint8_t>(foreground_ % blinkOffset),
                        static_cast<std::uint8_t>(background_), foreground_ >= blinkOffset};
    putCell(screen_.cursorRow, screen_.cursorColumn, cell, false);
    if (++screen_.cursorColumn > columns) {
        screen_.cursorColumn = 1;
        ++screen_.cursorRow;
    }
}

void TextScreen::print(std::string_view cp437) {
    for (char c : cp437) {
        if (screen_.cursorRow > lastTextRow()) return;  // the screen never scrolls
        putChar(static_cast<std::uint8_t>(c));
    }
}

void TextScreen::printAt(int row, int column, std::string_view cp437) {
    locate(row, column);
    print(cp437);
}

// ---- function-key line ----------------------------------------------------------

void TextScreen::setKeyLabel(int key, std::string_view label) {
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

void TextScreen::showKeyLine(bool shown) {
    // Every calculation run shows the line again; while it is shown nothing
    // but a loaded picture writes row 25, so an intact line is left alone.
    if (shown && screen_.keyLineShown && keyLineIntact_) return;
    screen_.keyLineShown = shown;
    if (shown) drawKeyLine();
    else blankKeyLine();
}

void TextScreen::drawKeyLine() {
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

void TextScreen::blankKeyLine() {
    // Blanked in the current colours, so that a screen cleared in a colour stays whole.
    const TextCell blank{' ', static_cast<std::uint8_t>(foreground_ % blinkOffset),
                         static_cast<std::uint8_t>(background_), false};
    for (int column = 1; column <= columns; ++column) putCell(rows, column, blank, false);
}

}  // namespace orr
