// The program's own theory: mean orbital elements, Kepler's equation, a
// short lunar theory and the semi-diurnal arc.
#pragma once

#include "engine/moment.h"

namespace orr {

// The time base, the Sun, rows 1 to 10, the rows' constellations and the
// Moon, in that order, cut short where `scope` asks. Only the observer's
// latitude enters. The day's events come from the semi-diurnal arc with no
// search, so they are always written.
RunResult computeFaithfulMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                                SkyBodies& bodies, bool dayEvents = true);

// What another theory keeps of this one: the mean orbits of the Sun, the
// rows and the Earth, the rows' names, and, as far as `scope` asks, the
// whole Moon (its mean arguments are those of the theory's last pass) and
// the whole record of the row `wholeRow` (a body the other theory does not
// reach; 0 for none). The places and events of the rest are left to the
// caller.
RunResult computeMeanElements(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                              SkyBodies& bodies, int wholeRow);

}  // namespace orr
