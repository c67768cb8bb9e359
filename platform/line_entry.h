// Line entry at the cursor: the keys typed, echoed on the text screen, up to
// Return; Backspace takes the last character back.
#pragma once

#include <string>

#include "platform/display_state.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace orr {

// Reads one line at the cursor of `screen`; Return moves the cursor to the
// start of the next row. The line never runs past its row.
std::string readLine(Keyboard& keyboard, TextScreen& text, DisplayState& screen);

}  // namespace orr
