// Heliocentric places of the bodies with element records (the planets,
// Pluto and Halley's comet) and the orbit of the Earth, derived from the Sun.
#pragma once

#include "engine/angles.h"
#include "engine/element_table.h"
#include "engine/places.h"
#include "engine/sun.h"

namespace orr {

struct HeliocentricBody {
    RowOrbit orbit;  // the mean longitude 0 or more, the true anomaly 0 <= ν < 360
    HelioPlace place;
};

// Evaluates a body record for T (Julian centuries) and places the body. An
// unperturbed Keplerian ellipse: Kepler's equation, true anomaly, radius
// vector r = a(1 − e·cos E) and the ecliptic projection of the argument of
// latitude u = ω + ν (Meeus, Astronomical Formulae, ch. 23).
HeliocentricBody computeBody(const BodyElements& body, double julianCenturies, ErrorLog& log);

inline constexpr double earthEccentricity = 0.0167;
inline constexpr double earthPerihelionLongitude = 102.7;  // degrees

// The Earth's orbit from the Sun: heliocentric longitude ⊙ + 180 (kept as
// the mean longitude), the fixed orbit constants and trueAnomaly = longitude
// − 102.7 (not reduced); no mean anomaly of its own (0).
RowOrbit computeEarth(const SolarOrbit& sun);

}  // namespace orr
