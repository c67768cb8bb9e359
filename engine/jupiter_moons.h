// Jupiter's four Galilean moons from the classic low-precision theory: their
// places around Jupiter for the Jupiter view and their apparent east-west
// offsets for the sky window.
#pragma once

#include <array>
#include <optional>

#include "base/error_number.h"

namespace orr {

struct GalileanMoon {
    double u = 0;          // corrected angle, degrees
    double r = 0;          // distance from Jupiter, Jupiter radii
    double x = 0, y = 0;   // place in the Jupiter view's world units
    double skyOffset = 0;  // apparent east-west offset from Jupiter, hours of right ascension
};

struct JupiterMoons {
    double delta = 0;  // Earth-Jupiter distance, AU
    std::array<GalileanMoon, 4> moons{};  // Io, Europa, Ganymede, Callisto
    std::optional<ErrorNumber> error;      // when an angle helper met |x| > 1
};

inline constexpr double jupiterRadiusScale = 3.57;  // world units per Jupiter radius
inline constexpr std::array<double, 4> galileanMeanRadii = {5.9061, 9.3972, 14.9894, 26.3649};

// The moons for a Julian Day (the hour included as its fraction).
JupiterMoons computeJupiterMoons(double julianDay);

}  // namespace orr
