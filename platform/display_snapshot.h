// A copy of everything that decides the display's picture, so the window
// draws again only when the machine's screen has changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display_state.h"

namespace orr {

struct DisplaySnapshot {
    int mode = -1;
    int border = 0;
    bool keyLine = false;
    bool monochrome = false;
    bool lineEntry = false;
    int cursorRow = 0, cursorColumn = 0;  // where the cursor is drawn while a line is typed
    DisplayState::CellGrid cells{};
    std::vector<std::uint8_t> pixels;

    // Takes the display's state; true when it differs from what was held.
    bool update(const DisplayState& display);
    bool anyBlinking() const;
};

}  // namespace orr
