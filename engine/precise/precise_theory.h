// The precise theory as the calculation run sees it, and what else the
// program asks of the two theories by name.
#pragma once

#include <optional>
#include <string_view>

#include "engine/calculation.h"
#include "engine/theory_registry.h"

namespace orr {

// Where the precise theory reaches the instant: the faithful theory's mean
// elements (the orbits, the Moon's mean arguments, Pluto outside its
// series) and the precise places and events, as far as `scope` asks (the
// events searched only with `dayEvents`); where it does not, the faithful
// run, marked outOfRange.
RunResult computePreciseMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                               SkyBodies& bodies, bool dayEvents = true);

// The theory that actually filled a table.
Theory theoryUsed(const BodyTable& bodies);

// Does the precise theory reach a moment (a Julian Day in local mean time at
// an east longitude in degrees)? Never where it was built without ERFA.
bool preciseTheoryReaches(double julianDay, double eastLongitude);

// Local sidereal time in hours for the observer's date and longitude at a
// local mean hour: mean in the faithful theory, apparent in the precise one
// where it reaches the date.
double localSiderealTimeOf(Theory theory, const ObserverSettings& observer, double hour);

}  // namespace orr
