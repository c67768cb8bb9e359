// Heliocentric places of the bodies with element records (the planets,
// Pluto and Halley's comet) and of the Earth, derived from the Sun.
#pragma once

#include "engine/angles.h"
#include "engine/body_table.h"
#include "engine/element_table.h"

namespace orr {

// A heliocentric place handed on to the geocentric step.
struct HelioPlace {
    double longitude = 0;  // l, degrees, ecliptic of date
    double latitude = 0;   // b, degrees
    double radius = 0;     // r, AU
};

// Reads the next body record from `reader` (name, L, M, e, i, ω, Ω, a),
// evaluates it for T (Julian centuries), stores the elements, the true
// anomaly (0 <= ν < 360) and the heliocentric longitude in the row, and
// gives the place. An unperturbed Keplerian ellipse: Kepler's equation, true
// anomaly, radius vector r = a(1 − e·cos E) and the ecliptic projection of
// the argument of latitude u = ω + ν (Meeus, Astronomical Formulae, ch. 23).
HelioPlace computeBody(BodyRow& row, ElementReader& reader, double julianCenturies, ErrorLog& log);

inline constexpr double earthEccentricity = 0.0167;
inline constexpr double earthPerihelionLongitude = 102.7;  // degrees

// Row 3 from the Sun: heliocentric longitude ⊙ + 180 (kept in meanLongitude),
// the fixed orbit constants and trueAnomaly = longitude − 102.7 (not reduced).
void computeEarth(BodyRow& earthRow, const SunRecord& sun);

}  // namespace orr
