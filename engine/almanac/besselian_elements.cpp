// The fundamental plane's axes from the Sun's and the Moon's geocentric
// vectors, and the shadow cones from their sizes.
#include "engine/almanac/besselian_elements.h"

#include <cmath>

#include "engine/almanac/eclipse_places.h"

namespace orr::almanac {

namespace {
using precise::Vec3;
}  // namespace

// Describes the Moon's shadow at an instant and how deep a point of the Earth lies in it.
// besselianAt turns the Sun's and Moon's vectors into axes and cones; pointNearestAxis and
// shadowAt work on those axes, so their points must belong to the same instant's frame.
double BesselianElements::distance() const { return std::copysign(std::hypot(x, y), y); }
double BesselianElements::flattenedDistance() const { return std::hypot(x, y / outlineY); }

Vec3 pointNearestAxis(const BesselianElements& e) {
    const double m = e.flattenedDistance();
    if (m < 1) return e.x * e.xAxis + e.y * e.yAxis + std::sqrt(1 - m * m) * e.axis;
    // Dividing by m brings the point onto the outline: x = 1.5, y = 0 gives m = 1.5 and the point
    // (1, 0).
    return (e.x / m) * e.xAxis + (e.y / m) * e.yAxis;
}

BesselianElements besselianAt(double julianDayTT, const SunPath& places) {
    const SunMoon p = places.at(julianDayTT);
    const Vec3 moonToSun = p.sun - p.moon;
    const double gap = precise::length(moonToSun);
    BesselianElements e;
    e.axis = (1 / gap) * moonToSun;
    const double horizontal = std::hypot(e.axis[0], e.axis[1]);
    // An axis along the pole has no direction on the equator, so a fixed one avoids dividing by
    // zero.
    const double cosA = horizontal > 0 ? e.axis[0] / horizontal : 1, sinA = horizontal > 0 ? e.axis[1] / horizontal : 0;
    const double sinD = e.axis[2], cosD = horizontal;
    e.xAxis = {-sinA, cosA, 0};
    e.yAxis = {-sinD * cosA, -sinD * sinA, cosD};
    e.x = precise::dot(p.moon, e.xAxis);
    e.y = precise::dot(p.moon, e.yAxis);
    e.z = precise::dot(p.moon, e.axis);
    const double z = e.z;
    const double sinF1 = (sunRadiusEarthRadii + moonRadiusPenumbra) / gap;
    const double sinF2 = (sunRadiusEarthRadii - moonRadiusUmbra) / gap;
    const double cosF1 = std::sqrt(1 - sinF1 * sinF1), cosF2 = std::sqrt(1 - sinF2 * sinF2);
    e.tanF1 = sinF1 / cosF1;
    e.tanF2 = sinF2 / cosF2;
    e.l1 = z * e.tanF1 + moonRadiusPenumbra / cosF1;
    // The sign tells whether the cone's tip lies past the plane: z = 58 and tanF2 = 0.0046 give
    // about 0.267 - 0.272, just below zero.
    e.l2 = z * e.tanF2 - moonRadiusUmbra / cosF2;
    // The Earth's poles lie on the plane's y axis foreshortened by cos d.
    e.outlineY = std::sqrt(1 - earthFlatteningSquaredEccentricity * cosD * cosD);
    return e;
}

ShadowAtPoint shadowAt(const BesselianElements& e, const Vec3& point) {
    const double xi = precise::dot(point, e.xAxis), eta = precise::dot(point, e.yAxis);
    const double zeta = precise::dot(point, e.axis);
    // A point nearer the Moon has a larger zeta, which narrows the penumbra and makes L2 more
    // negative.
    return {std::hypot(e.x - xi, e.y - eta), e.l1 - zeta * e.tanF1, e.l2 - zeta * e.tanF2};
}

double ShadowAtPoint::magnitude() const {
    // With L1 = 0.54 and L2 = -0.01 this gives 0.55 / 0.53, about 1.04; a positive L2 gives less
    // than 1.
    if (distance < std::fabs(umbraRadius)) return (penumbraRadius - umbraRadius) / (penumbraRadius + umbraRadius);
    return (penumbraRadius - distance) / (penumbraRadius + umbraRadius);
}

}  // namespace orr::almanac
