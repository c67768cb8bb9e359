// Newton's method on Kepler's equation, all angles in degrees.
#include "engine/kepler.h"

#include <cmath>

#include "engine/angles.h"

namespace orr {

namespace {
constexpr double relativeTolerance = 0.00001;
// The table's orbits settle within 8 steps; the cap only ends the iteration
// for inputs that never settle (NaN, infinities, e of 1 or more).
constexpr int maxSteps = 100;
}  // namespace

KeplerSolution solveKepler(double meanAnomaly, double eccentricity) {
    const double m = meanAnomaly, e = eccentricity;
    double e0 = m;
    double ea = m;
    for (int step = 0; step < maxSteps; ++step) {
        ea = e0 + (m + e * radToDeg * std::sin(e0 * degToRad) - e0) / (1 - e * std::cos(e0 * degToRad));
        if (ea == 0 || !(std::fabs((ea - e0) / ea) > relativeTolerance)) break;
        e0 = ea;
    }
    double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(ea * degToRad / 2)) * radToDeg;
    return {ea, nu};
}

}  // namespace orr
