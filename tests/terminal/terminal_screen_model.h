// A small model of an ANSI terminal for the tests: it plays the escape text
// the front end writes (cursor moves, colours, blink, cursor shown or
// hidden, UTF-8 characters) onto a grid of cells, and reads tmux's
// capture-pane -e text the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/terminal_frame.h"

namespace orr::test {

class ScreenModel {
public:
    ScreenModel(int columns, int rows) { frame_.reset(columns, rows); }

    // Plays escape text from the cursor's present place.
    void play(std::string_view text);
    // Reads capture-pane -e -p output: one line a row, colours as SGR.
    static ScreenModel fromCapture(std::string_view capture, int columns, int rows);

    const TerminalFrame& frame() const { return frame_; }
    bool cursorShown() const { return cursorShown_; }
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }

private:
    void sgr(const std::vector<int>& numbers);
    void csi(std::string_view parameters, char command);
    void put(char32_t ch);

    TerminalFrame frame_;
    TerminalCell pen_;
    int row_ = 0, column_ = 0;
    bool cursorShown_ = true;
};

}  // namespace orr::test
