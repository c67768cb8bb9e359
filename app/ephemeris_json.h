// The ephemeris command's JSON form: the time base, the observer, the Sun,
// the Moon, rows 1 to 10 and Jupiter's moons under their field names.
#pragma once

#include <string>

#include "engine/calculation.h"
#include "engine/jupiter_moons.h"
#include "engine/observer_settings.h"

namespace orr {

// One JSON object; every number reads back as the same double (a NaN, which
// only a date far outside the theory's range produces, is written as null).
std::string ephemerisJson(const EngineState& state, const ObserverSettings& observer, double localSiderealTime,
                          const JupiterMoons& jupiterMoons);

}  // namespace orr
