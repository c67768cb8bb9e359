// The J2000 ecliptic-to-equator turn and the spherical-to-vector form.
#include "engine/precise/vector3.h"

namespace orr::precise {

namespace {
constexpr double arcsecond = 3.14159265358979323846 / (180.0 * 3600.0);
const double obliquityJ2000 = 84381.448 * arcsecond;
}  // namespace

Vec3 eclipticJ2000ToEquatorial(const Vec3& e) {
    const double c = std::cos(obliquityJ2000), s = std::sin(obliquityJ2000);
    // The x axis is the hinge and stays; (0, 1, 0) becomes about (0, 0.917, 0.398).
    return {e[0], c * e[1] - s * e[2], s * e[1] + c * e[2]};
}

Vec3 fromSpherical(double longitude, double latitude, double radius) {
    const double cb = std::cos(latitude);
    return {radius * cb * std::cos(longitude), radius * cb * std::sin(longitude), radius * std::sin(latitude)};
}

}  // namespace orr::precise
