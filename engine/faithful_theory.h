// The program's own theory: mean orbital elements, Kepler's equation, a
// short lunar theory and the semi-diurnal arc.
#pragma once

#include "engine/moment.h"

namespace orr {

// The time base, the Sun, rows 1 to 10, the rows' constellations and the
// Moon, in that order, cut short where `scope` asks. Only the observer's
// latitude enters.
RunResult computeFaithfulMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                                BodyTable& bodies);

}  // namespace orr
