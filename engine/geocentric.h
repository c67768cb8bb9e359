// From heliocentric places to the sky seen from the Earth: geocentric
// longitude, distance and elongation, and the ecliptic-to-equatorial
// conversion (mean equinox of date; no nutation, aberration or parallax).
#pragma once

#include "engine/angles.h"
#include "engine/body_table.h"
#include "engine/planets.h"

namespace orr {

struct EquatorialPlace {
    double rightAscension = 0;  // hours, 0 <= α < 24
    double declination = 0;     // degrees
};

// Ecliptic longitude λ and latitude β (degrees) to α and δ with the obliquity
// ε (degrees): the rotation about the equinox line (Meeus, Astronomical
// Formulae for Calculators, ch. 8).
EquatorialPlace equatorialFromEcliptic(double longitude, double latitude, double obliquity, ErrorLog& log);

// The elongation in degrees of a body at geocentric λ, β from the Sun at ⊙:
// the angle ψ with the sign + when the body's longitude is behind the Sun's
// by less than 180° (west of the Sun), − when ahead (east), 0 at λ = ⊙.
double elongationOf(double longitude, double latitude, double sunLongitude, ErrorLog& log);

// Stores α and δ with their hour/minute and degree/arcminute parts.
void storeEquatorial(SkyPlace& place, const EquatorialPlace& equatorial);

// The geocentric step of a row: λ (0 <= λ < 360), Δ (AU) and the elongation
// (degrees, positive west of the Sun) from the body's heliocentric place and
// the Sun's true longitude and distance; then α and δ of the row. The
// geocentric latitude β is not kept: it serves only the conversion.
void geocentricStep(BodyRow& row, const HelioPlace& place, const SunRecord& sun, ErrorLog& log);

// The Sun's α and δ (β = 0) and its constellation.
void sunEquatorial(SunRecord& sun, ErrorLog& log);

}  // namespace orr
