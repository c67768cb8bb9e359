// The Besselian elements of a solar eclipse at one instant: the Moon's
// shadow cast on the fundamental plane, the plane through the Earth's centre
// square to the line from the Moon to the Sun (Explanatory Supplement to the
// Astronomical Almanac, chapter on eclipses). Lengths are in Earth radii.
#pragma once

#include "engine/almanac/eclipse_places.h"

namespace orr::almanac {

// The Moon's radius in Earth radii for the penumbra and for the umbra, the
// two values of the eclipse canons (the mean limb and the valleys' limb).
inline constexpr double moonRadiusPenumbra = 0.272488;
inline constexpr double moonRadiusUmbra = 0.272281;

struct BesselianElements {
    precise::Vec3 xAxis{}, yAxis{}, axis{};  // the plane's axes (x east, y north) and the axis towards the Sun, on the true equator of date
    double x = 0, y = 0;                     // the shadow's axis on the plane
    double z = 0;                            // the Moon above the plane, towards the Sun (negative: no shadow falls on the Earth)
    double l1 = 0, l2 = 0;                   // the penumbra's and the umbra's radius on the plane (l2 < 0: the umbra reaches past it)
    double tanF1 = 0, tanF2 = 0;             // the cones' half angles
    double outlineY = 1;                     // the Earth's outline on the plane: an ellipse of semi-axes 1 along x and this along y
    double distance() const;                 // the axis from the Earth's centre, signed like y
    double flattenedDistance() const;        // the same with y over outlineY: under 1 where the axis meets the Earth
};

// The point of the Earth's surface nearest the shadow's axis (Earth radii,
// true equator of date): where the axis meets the Earth, or on the Earth's
// outline where it misses.
precise::Vec3 pointNearestAxis(const BesselianElements& elements);

// The elements at a TT instant, on the frame of date given.
BesselianElements besselianAt(double julianDayTT, const SunPath& places);

// A point of the Earth (Earth radii, true equator of date) on the
// fundamental plane: its coordinates, the shadows' radii at its height, its
// distance from the axis.
struct ShadowAtPoint {
    double distance = 0;        // from the shadow's axis
    double penumbraRadius = 0;  // L1 at the point's height above the plane
    double umbraRadius = 0;     // L2, negative inside a total eclipse's cone
    // The fraction of the Sun's diameter covered, or inside the umbra or
    // antumbra the ratio of the Moon's apparent diameter to the Sun's.
    double magnitude() const;
};
ShadowAtPoint shadowAt(const BesselianElements& elements, const precise::Vec3& point);

}  // namespace orr::almanac
