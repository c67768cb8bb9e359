// The ephemeris command's text form: the three data pages as they stand on
// the screen, each 25 lines of 80 characters, separated by a form-feed line.
#pragma once

#include <string>

#include "engine/calculation.h"
#include "engine/observer_settings.h"

namespace orr {

std::string ephemerisTextPages(const EngineState& state, const ObserverSettings& observer);

}  // namespace orr
