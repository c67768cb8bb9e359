// Height from hour angle, declination and latitude.
#include "engine/almanac/sky_height.h"

#include <algorithm>
#include <cmath>

namespace orr::almanac {

namespace {
// Solves the spherical triangle of pole, zenith and body, taking and returning degrees.
constexpr double pi = 3.14159265358979323846;
constexpr double toRadians = pi / 180;
}  // namespace

double heightOf(const AlmanacSky& sky, AlmanacBody body, const AlmanacPlace& place, double t) {
    const SkyPoint p = sky.at(body, t);
    // Whole turns need no removal, since only the cosine is used.
    const double hourAngle = (sky.greenwichSiderealTime(t) + place.eastLongitude - p.rightAscension) * toRadians;
    const double phi = place.latitude * toRadians, dec = p.declination * toRadians;
    const double s = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle);
    // Rounding can carry s a hair past 1 near the zenith, where asin would give NaN.
    return std::asin(std::clamp(s, -1.0, 1.0)) / toRadians;
}

}  // namespace orr::almanac
