// The Sun's apparent orbit: its true longitude and distance, from which the
// Earth's heliocentric place and every geocentric position follow.
#pragma once

#include "engine/body_table.h"

namespace orr {

inline constexpr double sunSemiMajorAxis = 1.0000002;  // AU

// Evaluates the Sun's section of the element table for T (Julian centuries)
// and fills meanLongitude, meanAnomaly, eccentricity, obliquity (degrees),
// trueAnomaly (degrees, unreduced), trueLongitude (0 <= ⊙ < 360 degrees) and
// distance (AU). Classic mean-element solar theory (Newcomb's elements).
void computeSun(SunRecord& sun, double julianCenturies);

}  // namespace orr
