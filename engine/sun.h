// The Sun's apparent orbit: its true longitude and distance, from which the
// Earth's heliocentric place and every geocentric position follow.
#pragma once

#include "engine/sky_bodies.h"

namespace orr {

inline constexpr double sunSemiMajorAxis = 1.0000002;  // AU

// Evaluates the Sun's elements for T (Julian centuries) and solves its
// orbit. Classic mean-element solar theory (Newcomb's elements).
SolarOrbit computeSun(double julianCenturies);

}  // namespace orr
