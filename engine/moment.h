// What a theory is asked for one moment and what it answers: the contract
// every theory that fills the sky's bodies keeps.
#pragma once

#include <optional>

#include "base/error_number.h"
#include "engine/sky_bodies.h"
#include "engine/observer_settings.h"
#include "engine/time_base.h"

namespace orr {

// How much of the sky a run computes.
enum class CalculationScope {
    timeBaseOnly,  // nothing beyond the time base: the table stays as it is
    orbitsOnly,    // the Sun and rows 1 to 10 (places, rising and setting); no row constellations, no Moon
    complete       // everything: the orbits, the rows' constellations and the Moon
};

struct RunResult {
    // The first error met by the run (an angle helper given |x| > 1); the
    // run went on with the helper's fallback value.
    std::optional<ErrorNumber> error;
};

// A theory: fills `bodies` for the instant seen from `observer`, as far as
// `scope` asks, leaving the rest as it was. Without `dayEvents` a theory
// that searches for the day's rising, transit and setting may leave their
// times and flags unset (NaN times); the rest is the same either way.
using MomentTheory = RunResult (*)(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                                   SkyBodies& bodies, bool dayEvents);

}  // namespace orr
