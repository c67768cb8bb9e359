// Two-body motion: the mean motion from Gauss's constant, Kepler's equation,
// then the place in the orbit turned into the ecliptic and onto the equator.
#include "engine/precise/halley_orbit.h"

#include <cmath>

namespace orr::precise {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180;
constexpr double gaussConstant = 0.01720209895;  // radians per day for a = 1 AU
}  // namespace

double eccentricAnomaly(double meanAnomaly, double e) {
    const double m = std::remainder(meanAnomaly, 2 * pi);  // into −π … π
    double big = e > 0.8 ? (m < 0 ? -pi : pi) : m;         // high e: start at aphelion's side
    for (int step = 0; step < 40; ++step) {
        const double change = (big - e * std::sin(big) - m) / (1 - e * std::cos(big));
        big -= change;
        if (!(std::fabs(change) > 1e-14)) break;
    }
    return big;
}

CometState cometState(const CometElements& c, double day) {
    const double a = c.perihelionDistance / (1 - c.eccentricity);
    const double meanMotion = gaussConstant / (a * std::sqrt(a));
    const double big = eccentricAnomaly(meanMotion * (day - c.perihelionDay), c.eccentricity);
    // Position and velocity in the orbit plane, x towards perihelion.
    const double root = std::sqrt(1 - c.eccentricity * c.eccentricity);
    const double cosE = std::cos(big), sinE = std::sin(big);
    const double rate = meanMotion / (1 - c.eccentricity * cosE);  // dE/dt
    const double x = a * (cosE - c.eccentricity), y = a * root * sinE;
    const double vx = -a * sinE * rate, vy = a * root * cosE * rate;
    const double w = c.perihelionArgument * degree, node = c.nodeLongitude * degree, i = c.inclination * degree;
    const double cw = std::cos(w), sw = std::sin(w), cn = std::cos(node), sn = std::sin(node);
    const double ci = std::cos(i), si = std::sin(i);
    // The orbit plane's axes in the ecliptic of J2000.
    const Vec3 px = {cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
    const Vec3 py = {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
    return {eclipticJ2000ToEquatorial(x * px + y * py), eclipticJ2000ToEquatorial(vx * px + vy * py)};
}

}  // namespace orr::precise
