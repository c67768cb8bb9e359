// F2: the date and location screen.
#pragma once

#include "shell/dispatch.h"

namespace orr {

struct Session;

// Year, month, day, hour, latitude and longitude with its hemisphere, each
// kept with Return; then the calculation run for the new moment and place.
// The main menu's key loop follows over the same screen.
Screen enterDateAndPlace(Session& session);

}  // namespace orr
