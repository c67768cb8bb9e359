// Pluto's heliocentric place from the periodic series that Chapront and
// Francou fitted to the numerical integration DE200, in the 43-term form of
// Meeus (Astronomical Algorithms, 2nd ed., ch. 37): ecliptic and equinox of
// J2000, valid from 1885 to 2099 (0.5" in longitude there).
#pragma once

#include "engine/precise/vector3.h"

namespace orr::precise {

// Julian Days (TT) of 1885 January 1.0 and 2100 January 1.0.
inline constexpr double plutoSeriesFirstDay = 2409542.5;
inline constexpr double plutoSeriesEndDay = 2488069.5;
bool plutoSeriesReaches(double terrestrialDay);

struct EclipticPlace {
    double longitude = 0, latitude = 0;  // degrees
    double radius = 0;                   // AU
};

// The heliocentric ecliptic place of J2000 at a Julian Day (TT).
EclipticPlace plutoEclipticPlace(double terrestrialDay);

// The same as a vector on the mean equator of J2000, in AU.
Vec3 plutoHeliocentric(double terrestrialDay);

}  // namespace orr::precise
