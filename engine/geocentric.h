// From heliocentric places to the sky seen from the Earth: geocentric
// longitude, distance and elongation, and the ecliptic-to-equatorial
// conversion (mean equinox of date; no nutation, aberration or parallax).
#pragma once

#include "engine/angles.h"
#include "engine/places.h"
#include "engine/sun.h"

namespace orr {

// Ecliptic longitude λ and latitude β (degrees) to α and δ with the obliquity
// ε (degrees): the rotation about the equinox line (Meeus, Astronomical
// Formulae for Calculators, ch. 8).
EquatorialPlace equatorialFromEcliptic(double longitude, double latitude, double obliquity, ErrorLog& log);

// The elongation in degrees of a body at geocentric λ, β from the Sun at ⊙:
// the angle ψ with the sign + when the body's longitude is behind the Sun's
// by less than 180° (west of the Sun), − when ahead (east), 0 at λ = ⊙.
double elongationOf(double longitude, double latitude, double sunLongitude, ErrorLog& log);

struct GeocentricPlace {
    double longitude = 0;   // λ, degrees, 0 <= λ < 360
    double distance = 0;    // Δ, AU
    double elongation = 0;  // degrees, positive west of the Sun
    EquatorialPlace equatorial;
};

// A body's place seen from the Earth, from its heliocentric place and the
// Sun's true longitude and distance. The geocentric latitude β serves only
// the conversion to α and δ.
GeocentricPlace geocentricPlace(const HelioPlace& place, const SolarOrbit& sun, ErrorLog& log);

// The Sun's α and δ (β = 0).
EquatorialPlace sunEquatorial(const SolarOrbit& sun, ErrorLog& log);

}  // namespace orr
