// Halley's comet on a two-body ellipse from the osculating elements published
// for its 1986 return (Minor Planet Center; ecliptic and equinox of J2000).
#pragma once

#include "engine/precise/vector3.h"

namespace orr::precise {

struct CometElements {
    double perihelionDay;       // Julian Day (TT) of perihelion passage
    double perihelionDistance;  // q, AU
    double eccentricity;
    double perihelionArgument, nodeLongitude, inclination;  // degrees, J2000 ecliptic
};

inline constexpr CometElements halleyElements = {2446470.95891, 0.5871047, 0.9672760, 111.8657, 58.8601, 162.2422};

// The comet's heliocentric position on the mean equator of J2000 (AU) at a
// Julian Day (TT), by Kepler's equation on the fixed ellipse, and its
// velocity (AU/day).
struct CometState {
    Vec3 position{}, velocity{};
};
CometState cometState(const CometElements& elements, double terrestrialDay);
inline Vec3 cometHeliocentric(const CometElements& elements, double terrestrialDay) {
    return cometState(elements, terrestrialDay).position;
}

// The eccentric anomaly (radians) for a mean anomaly (radians) and e < 1:
// Newton's method from a start that converges for every e, at most 40 steps,
// so that a NaN or a huge mean anomaly ends too.
double eccentricAnomaly(double meanAnomaly, double eccentricity);

}  // namespace orr::precise
