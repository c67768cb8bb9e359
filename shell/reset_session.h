// The second half of start-up, also the restart after a missing file: the
// display mode applied, the default date and place, the first calculation.
#pragma once

#include <string>
#include <string_view>

#include "engine/observer_settings.h"
#include "views/display_mode.h"
#include "shell/dispatch.h"

namespace orr {

struct Session;

// The geometry of display.modeNumber: its table row when it is "1" to "5",
// then the derived view rectangle.
void applyDisplayMode(DisplayMode& display);

// Year, month and day from the system date text "mm-dd-yyyy".
void setDefaultDate(ObserverSettings& observer, std::string_view systemDate);

// Text screen, display mode, latitude 50 and longitude 0, the system date,
// header and main menu, the calculation run; the main menu's loop follows.
Screen resetSession(Session& session);

}  // namespace orr
