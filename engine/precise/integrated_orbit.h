// Pluto and Halley's comet integrated numerically under the Sun and the
// planets (Boost.Odeint), each from one published state, over the whole span
// of the precise theory. The integration grows from its epoch towards the
// instants asked, once per run, and is kept as its steps; a place between two
// steps is the quintic through their positions, velocities and accelerations.
#pragma once

#include <vector>

#include "engine/precise/planet_series.h"
#include "engine/precise/vector3.h"

namespace orr::precise {

enum class IntegratedBody { pluto, halley };

// The heliocentric position (AU) and velocity (AU/day) on the mean equator
// of J2000 at a TT Julian Day: NaN outside the precise theory's span (with
// a month to spare at each end) and for a day that is not finite.
PlanetState integratedState(IntegratedBody body, double terrestrialDay);

// Positions (AU) at the given TT days of a body without outgassing
// integrated from a heliocentric state at an epoch (for the fit of Pluto's
// starting state to its series, tools/fit_pluto_state.cpp).
std::vector<Vec3> integratedPath(double epoch, const PlanetState& start, const std::vector<double>& days);

// The perihelion passages the integration finds between two TT days,
// ascending (for the tests and the README's figures).
std::vector<double> integratedPerihelia(IntegratedBody body, double firstDay, double lastDay);

}  // namespace orr::precise
