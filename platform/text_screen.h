// The emulated PC's text screen: the 80 x 25 cells, the cursor and colours,
// printing (drawn as glyphs on a graphics screen), and the function-key line
// on row 25. It writes the cells of the machine's DisplayState.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/display_state.h"
#include "platform/graphics_adapter.h"

namespace orr {

class TextScreen {
public:
    static constexpr int keyCount = 10;

    TextScreen(DisplayState& screen, GraphicsAdapter& graphics);

    void locate(int row, int column);                // clamped to the screen
    void setColour(int foreground, int background);  // foreground 16-31 blinks
    void setBorder(int colour);
    void clearScreen();  // every cell in the current background, the pixels to 0, cursor home
    void clearCells();   // the cells alone, as a picture without text leaves them
    void print(std::string_view cp437);  // at the cursor, moving on; wraps at column 80, never scrolls
    void printAt(int row, int column, std::string_view cp437);

    void setKeyLabel(int key, std::string_view label);  // key 1-10, six characters
    void showKeyLine(bool shown);
    // Something other than text (a loaded picture) wrote row 25.
    void keyLineCovered() { keyLineIntact_ = false; }

private:
    TextCell& cellAt(int row, int column) {
        return screen_.cells[static_cast<std::size_t>((row - 1) * DisplayState::columns + (column - 1))];
    }
    int lastTextRow() const { return screen_.keyLineShown ? DisplayState::rows - 1 : DisplayState::rows; }
    void putChar(std::uint8_t ch);
    void putCell(int row, int column, TextCell cell, bool reverse);
    void drawKeyLine();
    void blankKeyLine();

    DisplayState& screen_;
    GraphicsAdapter& graphics_;
    int foreground_ = 7, background_ = 0;
    bool keyLineIntact_ = false;  // row 25 holds the shown line as last drawn
    std::array<std::string, keyCount> keyLabels_{};
};

}  // namespace orr
