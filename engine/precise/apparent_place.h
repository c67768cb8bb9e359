// Apparent geocentric places of date: the Earth from ERFA's eraEpv00, the
// planets from libnova's VSOP87, the Moon from eraMoon98, Pluto and the comet
// integrated under the Sun and the planets; light time, the Sun's light deflection,
// annual aberration and the IAU 2006/2000A precession-nutation (ERFA) take
// them to the true equator and equinox of date.
#pragma once

#include <cstddef>

#include "engine/precise/vector3.h"

namespace orr::precise {

enum class Source { sun, mercury, venus, mars, jupiter, saturn, uranus, neptune, pluto, halley, moon };
inline constexpr std::size_t sourceCount = 11;

// One moment on both time scales, as Julian Days.
struct Moment {
    double universal = 0;    // UT1 (taken as UT)
    double terrestrial = 0;  // TT = UT + ΔT
};

// The moment of a Julian Day counted in local mean time at an east longitude
// (degrees): UT = local time − longitude / 15 hours, TT through ΔT.
Moment momentOfLocalMeanTime(double localJulianDay, double eastLongitude);
Moment momentOfUniversalTime(double universalDay);

// The Earth: heliocentric position (AU), barycentric velocity (AU/day, for
// the aberration) and heliocentric velocity, on the axes of the ICRS.
struct EarthState {
    Vec3 position{};
    Vec3 velocity{};
    Vec3 heliocentricVelocity{};
};
EarthState earthAt(double terrestrialDay);

// What turns ICRS vectors into the places of date, computed once per moment.
struct DateFrame {
    Matrix3 toTrueEquator{};   // bias, precession and nutation (IAU 2006/2000A)
    Matrix3 toMeanEcliptic{};  // ICRS to the mean ecliptic and equinox of date
    double trueObliquity = 0;  // radians
    double originsGap = 0;     // apparent sidereal time − Earth rotation angle, radians
};
DateFrame dateFrameAt(const Moment& moment);

// The heliocentric ICRS position (AU) of a planet, Pluto or the comet, from
// its position source (engine/precise/precise_sources.h); the Sun's is zero.
// Not for the Moon.
Vec3 heliocentricOf(Source source, double terrestrialDay);

// How the Moon is evaluated: from Chebyshev segments of its series (cheap
// where many instants fall in a few days, as a moment's run and a table ask),
// or from the series itself (for searches that sample instants days or weeks
// apart, where fitting a segment for each would cost sixteen evaluations).
enum class MoonEvaluation { segments, direct };

// The apparent geocentric vector on the true equator of date: its direction
// the apparent place, its length the distance the light travelled (AU).
Vec3 apparentOfDate(Source source, double terrestrialDay, const EarthState& earth, const DateFrame& frame,
                    MoonEvaluation moon = MoonEvaluation::segments);

// apparentOfDate in two steps, for a planet, Pluto, the comet or the Sun:
// the geocentric vector (AU) of the place the light left, on the axes of the
// ICRS or any other; then its direction as seen, deflected by the Sun where
// `deflected` and moved by annual aberration, on the same axes (deflection
// and aberration only turn the vectors they are given, on whatever axes).
Vec3 geocentricAfterLightTime(Source source, double terrestrialDay, const Vec3& earthPosition);
Vec3 apparentDirection(const Vec3& geocentric, bool deflected, const Vec3& earthPosition, const Vec3& earthVelocity);

// The light time for 1 AU (days) and the Sun's GM, k² (AU³/day²).
inline constexpr double lightDaysPerAu = 499.004783836 / 86400;
inline constexpr double sunGravity = 0.01720209895 * 0.01720209895;

// The Moon's geocentric position (AU) and velocity (AU/day) on the ICRS
// axes, from eraMoon98 at a TT Julian Day.
struct PositionVelocity {
    Vec3 position{};
    Vec3 velocity{};
};
PositionVelocity moonGeocentric(double terrestrialDay);

// The same from Chebyshev segments of eraMoon98's positions (8 days, 16
// nodes, kept per thread), within 0.00003" of it as seen from the Earth; the
// velocity is the segments' rate. Far or non-finite days come from
// moonGeocentric itself.
PositionVelocity moonFromSegments(double terrestrialDay);

// A direction moved by annual aberration for a barycentric velocity (AU/day)
// at a distance from the Sun (AU).
Vec3 aberrated(const Vec3& direction, const Vec3& velocity, double sunDistance);

// A geocentric unit direction bent by the Sun's gravity, for a body and the
// Earth at heliocentric positions (AU); the light time already applied.
Vec3 deflectedBySun(const Vec3& direction, const Vec3& bodyFromSun, const Vec3& earthFromSun);

struct Spherical {
    double longitude = 0;  // radians, 0 … 2π (right ascension or ecliptic longitude)
    double latitude = 0;   // radians (declination or ecliptic latitude)
    double radius = 0;     // AU
};
Spherical sphericalOf(const Vec3& v);

// Equatorial of date to the true ecliptic of date.
Vec3 trueEclipticOf(const Vec3& equatorial, const DateFrame& frame);

// Greenwich apparent sidereal time in radians (0 … 2π) at a UT1 Julian Day,
// with the frame's equation of the origins.
double apparentSiderealTime(double universalDay, const DateFrame& frame);

// The span of the precise theory, exact in TT: from 1000 January 1, 0 h TT
// (Julian calendar) up to, not including, 3000 January 1, 0 h TT.
inline constexpr double preciseFirstDay = 2086307.5, preciseEndDay = 2816787.5;

}  // namespace orr::precise
