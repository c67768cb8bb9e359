// The Galilean moons from the classic low-precision theory (Meeus,
// Astronomical Formulae for Calculators, ch. 36 "Satellites of Jupiter").
#include "engine/jupiter_moons.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"

namespace orr {

namespace {
struct LinearAngle {
    double start;  // degrees at the epoch
    double rate;   // degrees per day
    double lightFactor = 0;  // 1 when ψ − B is added (the moons' angles)
};

// V, M (the Sun's mean anomaly), N₀, J₀ at d = 0 and their daily motions.
constexpr std::array<LinearAngle, 4> orbitAngles = {{
    {134.63, 0.00111585}, {358.476, 0.9856003}, {225.328, 0.0830853}, {221.647, 0.9025179},
}};
// U₁ … U₄ (Io to Callisto), G and H at d′ = 0.
constexpr std::array<LinearAngle, 6> moonAngles = {{
    {84.5506, 203.405863, 1}, {41.5015, 101.2916323, 1}, {109.977, 50.2345169, 1},
    {176.3586, 21.4879802, 1}, {187.3, 50.310674, 0}, {311.1, 21.569229, 0},
}};
// Amplitudes of the periodic terms in u (degrees) and r (Jupiter radii).
struct Perturbation {
    double angle, radius;
};
constexpr std::array<Perturbation, 4> perturbations = {{
    {0.472, 0.0244}, {1.073, 0.0889}, {0.174, 0.0227}, {0.845, 0.1944},
}};
constexpr double lightAuPerDay = 173;      // for the light time from Jupiter
constexpr double skyOffsetScale = 0.0005;  // a moon's world units over Δ to the tangent of its offset

double angleAt(const LinearAngle& angle, double days, double extra) {
    return 360 * fracPart((angle.rate * days + angle.start + angle.lightFactor * extra) / 360);
}

GalileanMoon placeMoon(double u, double r, double delta) {
    GalileanMoon moon;
    moon.u = u;
    moon.r = r;
    moon.x = jupiterRadiusScale * r * sinDeg(u);
    moon.y = -jupiterRadiusScale * r * cosDeg(u);
    moon.skyOffset = std::atan(skyOffsetScale * moon.x / delta) * 12 / pi;
    return moon;
}
}  // namespace

JupiterMoons computeJupiterMoons(double julianDay) {
    const double d = julianDay - julianDay1900;
    std::array<double, 4> a{};
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = angleAt(orbitAngles[k], d, 0);
    const double v = a[0], m = a[1];
    const double n = a[2] + 0.33 * sinDeg(v), j = a[3] - 0.33 * sinDeg(v);

    const double aTerm = 1.916 * sinDeg(m) + 0.020 * sinDeg(2 * m);
    const double bTerm = 5.552 * sinDeg(n) + 0.167 * sinDeg(2 * n);
    const double k = j + aTerm - bTerm;
    const double sunEarth = 1.00014 - 0.01672 * cosDeg(m) - 0.00014 * cosDeg(2 * m);
    const double sunJupiter = 5.20867 - 0.25192 * cosDeg(n) - 0.0061 * cosDeg(2 * n);

    JupiterMoons result;
    const double delta =
        std::sqrt(sunEarth * sunEarth + sunJupiter * sunJupiter - 2 * sunEarth * sunJupiter * cosDeg(k));
    result.delta = delta;
    ErrorLog log;
    const double psi = asinDeg(sunEarth * sinDeg(k) / delta, log);
    const double dLight = d - delta / lightAuPerDay;

    std::array<double, 6> u{};
    for (std::size_t i = 0; i < u.size(); ++i) u[i] = angleAt(moonAngles[i], dLight, psi - bTerm);
    // The largest periodic term of each moon, its argument from the uncorrected angles.
    const std::array<double, 4> arguments = {2 * (u[0] - u[1]), 2 * (u[1] - u[2]), u[4], u[5]};
    for (std::size_t i = 0; i < result.moons.size(); ++i) {
        const Perturbation& p = perturbations[i];
        result.moons[i] = placeMoon(u[i] + p.angle * sinDeg(arguments[i]),
                                    galileanMeanRadii[i] - p.radius * cosDeg(arguments[i]), delta);
    }
    result.error = log.first;
    return result;
}

}  // namespace orr
