// Pluto, Halley's comet, Uranus and Neptune integrated numerically under the
// Sun and the planets (Boost.Odeint), each from one state, over the whole span
// of the precise theory. The integration grows from its epoch towards the
// instants asked, once per run, and is kept as its steps; a place between two
// steps is the quintic through their positions, velocities and accelerations.
#pragma once

#include <vector>

#include "engine/precise/planet_series.h"
#include "engine/precise/vector3.h"

namespace orr::precise {

enum class IntegratedBody { pluto, halley, uranus, neptune };

// The heliocentric position (AU) and velocity (AU/day) on the mean equator
// of J2000 at a TT Julian Day: NaN outside the precise theory's span (with
// a month to spare at each end) and for a day that is not finite.
PlanetState integratedState(IntegratedBody body, double terrestrialDay);

// A planet as the precise theory takes it: Uranus and Neptune from their
// integrated orbits, the others from their series' segments (planetState).
PlanetState planetPlace(Planet planet, double terrestrialDay);

// Positions (AU) at the given TT days of a body integrated under its own
// force from a heliocentric state at an epoch (for the fits of the starting
// states, tools/fit_pluto_state.cpp and tools/fit_outer_states.cpp).
std::vector<Vec3> integratedPath(IntegratedBody body, double epoch, const PlanetState& start,
                                 const std::vector<double>& days);

// The perihelion passages the integration finds between two TT days,
// ascending (for the tests and the README's figures).
std::vector<double> integratedPerihelia(IntegratedBody body, double firstDay, double lastDay);

}  // namespace orr::precise
