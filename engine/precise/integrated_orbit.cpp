// The force: the Sun and the planets' direct and indirect pulls (their places
// from ERFA's eraPlan94, the Earth and the Moon at their barycentre: ample for
// perturbations; Pluto's Uranus and Neptune from their integrations), and for the comet the standard non-gravitational model of
// its outgassing. Pluto starts at J2000 from the state fitted to its periodic
// series, the comet at the epoch of JPL's osculating orbit (solution 74),
// Uranus and Neptune at J2000 from the states fitted to JPL's DE405. Dormand-
// Prince steps at 1e-11: tighter gives the same places, and odeint's
// Fehlberg 7(8) at any tolerance strays.
#include "engine/precise/integrated_orbit.h"

#include <erfa.h>

#include <algorithm>
#include <array>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/precise/apparent_place.h"
#include "engine/precise/halley_orbit.h"
#include "engine/precise/pluto_series.h"

namespace orr::precise {

namespace {
constexpr double j2000 = 2451545.0;
constexpr double spanMargin = 31;                  // days beyond the theory's span
constexpr double growDays = 7305;                  // the integration grows by spans of 20 years
constexpr double tolerance = 1e-11;  // per step, relative and absolute (AU, AU/day)

// An eraPlan94 body with the Sun's mass over its own.
struct Perturber {
    int number;
    double massRatio;
    bool integrated = false;  // Uranus or Neptune from its own integrated orbit
};
// The comet's: every planet from Venus out, IAU 1976 masses (it passes among
// them); Mercury, which it never nears, only adds its mass to the Sun's and
// so spares half the steps its 88-day pull on the Sun would ask for.
constexpr double mercuryRatio = 6023600.0;
constexpr std::array<Perturber, 7> cometPullers = {{{2, 408523.5}, {3, 328900.5}, {4, 3098710.0}, {5, 1047.355},
                                                    {6, 3498.5}, {7, 22869.0}, {8, 19314.0}}};
// Uranus's, Neptune's and Pluto's: the giant planets pull them, DE405's
// masses; the planets inside Jupiter only add their masses to the Sun's
// (their pull and the Sun's wobble about them move these places by some
// 0.05"), which also spares the steps their short periods would ask for.
constexpr double innerPlanetsOverSun = 1 / mercuryRatio + 1 / 408523.71 + 1 / 328900.56 + 1 / 3098708.0;
constexpr double jupiterRatio = 1047.3486, saturnRatio = 3497.898, uranusRatio = 22902.98, neptuneRatio = 19412.24;
constexpr std::array<Perturber, 3> uranusPullers = {{{5, jupiterRatio}, {6, saturnRatio}, {8, neptuneRatio}}};
constexpr std::array<Perturber, 3> neptunePullers = {{{5, jupiterRatio}, {6, saturnRatio}, {7, uranusRatio}}};
// Pluto's: the giant planets, Uranus and Neptune from their own integrated
// orbits (it moves in step with Neptune, whose eraPlan94 place strays most
// far from our time).
constexpr std::array<Perturber, 4> plutoPullers = {
    {{5, jupiterRatio, false}, {6, saturnRatio, false}, {7, uranusRatio, true}, {8, neptuneRatio, true}}};

// The Sun's gravity on the body (the sum of the two masses), its pullers,
// and whether the comet's outgassing acts.
struct Force {
    double centralGravity;
    const Perturber* pullers;
    std::size_t pullerCount;
    bool outgassing;
};
constexpr Force plutoForce = {sunGravity * (1 + innerPlanetsOverSun), plutoPullers.data(), plutoPullers.size(), false};
constexpr Force halleyForce = {sunGravity * (1 + 1 / mercuryRatio), cometPullers.data(), cometPullers.size(), true};
constexpr Force uranusForce = {sunGravity * (1 + innerPlanetsOverSun + 1 / uranusRatio), uranusPullers.data(),
                               uranusPullers.size(), false};
constexpr Force neptuneForce = {sunGravity * (1 + innerPlanetsOverSun + 1 / neptuneRatio), neptunePullers.data(),
                                neptunePullers.size(), false};

// The comet's non-gravitational acceleration: A1 radial, A2 transverse, A3
// normal, times g(r) of Marsden, Sekanina and Yeomans.
struct Outgassing {
    double a1, a2, a3;  // AU/day²
    double alpha, r0, m, n, k;
};
constexpr Outgassing halleyOutgassing = {4.887227714062e-10, 1.554720848799e-10, 0, 0.1112620426, 2.808,
                                         2.15,               5.093,              4.6142};
// JPL's osculating orbit of 1P/Halley at 1968 February 21.0 TDB (J2000 ecliptic).
constexpr double halleyEpoch = 2439907.5;
constexpr CometElements halleyAtEpoch = {2446469.6983372075, 0.575157544193894, 0.9679221169240834,
                                         112.2128395742619,  59.07198712310091, 162.1951462980701};

// Pluto at J2000 (AU, AU/day, mean equator of J2000): the state whose
// integration follows the periodic series closest from 1885 to 2099 (within
// 0.1"), fitted by tools/fit_pluto_state.sh.
constexpr PlanetState plutoAtJ2000 = {{-9.8753423088604162, -27.978852982026694, -5.7536846904953798},
                                      {0.0030287983644954244, -0.0011275342735405796, -0.0012651048141404258}};

// Uranus and Neptune at J2000 (AU, AU/day, ICRF): the states whose
// integrations follow JPL's DE405 closest from 1960 to 2060, fitted by
// tools/fit_outer_states.sh.
constexpr PlanetState uranusAtJ2000 = {{14.431862587539777, -12.506262173451068, -5.6816831482430663},
                                       {0.0026781518429535352, 0.0024620559427303069, 0.0010404332410312779}};
constexpr PlanetState neptuneAtJ2000 = {{16.812058845240259, -22.980112587725635, -9.8244257823365704},
                                        {0.0025793225711868819, 0.0016684737422537567, 0.00061883827068641764}};

using State = std::array<double, 6>;

Vec3 positionOf(const State& s) { return {s[0], s[1], s[2]}; }
Vec3 velocityOf(const State& s) { return {s[3], s[4], s[5]}; }

Vec3 outgassingPush(const Outgassing& o, const Vec3& r, const Vec3& v) {
    const double distance = length(r);
    const double x = distance / o.r0;
    const double g = o.alpha * std::pow(x, -o.m) * std::pow(1 + std::pow(x, o.n), -o.k);
    const Vec3 radial = (1 / distance) * r;
    const Vec3 h = cross(r, v);
    const Vec3 normal = (1 / length(h)) * h;
    const Vec3 transverse = cross(normal, radial);
    return g * (o.a1 * radial + o.a2 * transverse + o.a3 * normal);
}

Vec3 integratedPuller(int number, double day);

Vec3 acceleration(const Vec3& r, const Vec3& v, double day, const Force& force) {
    const double d = length(r);
    Vec3 a = (-force.centralGravity / (d * d * d)) * r;
    for (std::size_t k = 0; k < force.pullerCount; ++k) {
        const Perturber& p = force.pullers[k];
        double pv[2][3];
        if (!p.integrated) eraPlan94(day, 0, p.number, pv);
        const Vec3 planet = p.integrated ? integratedPuller(p.number, day) : Vec3{pv[0][0], pv[0][1], pv[0][2]};
        const Vec3 toPlanet = planet - r;
        const double dp = length(toPlanet), rp = length(planet);
        a = a + (sunGravity / p.massRatio) * ((1 / (dp * dp * dp)) * toPlanet - (1 / (rp * rp * rp)) * planet);
    }
    if (force.outgassing) a = a + outgassingPush(halleyOutgassing, r, v);
    return a;
}

struct Step {
    double day;
    Vec3 position, velocity, acceleration;
};

// The quintic Hermite between two steps.
PlanetState between(const Step& a, const Step& b, double day) {
    const double h = b.day - a.day, s = (day - a.day) / h;
    const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
    // Basis for position, velocity·h, acceleration·h² at each end, and their derivatives in s.
    const double h0 = 1 - 10 * s3 + 15 * s4 - 6 * s5, h1 = s - 6 * s3 + 8 * s4 - 3 * s5;
    const double h2 = 0.5 * s2 - 1.5 * s3 + 1.5 * s4 - 0.5 * s5, h3 = 0.5 * s3 - s4 + 0.5 * s5;
    const double h4 = -4 * s3 + 7 * s4 - 3 * s5, h5 = 10 * s3 - 15 * s4 + 6 * s5;
    const double d0 = -30 * s2 + 60 * s3 - 30 * s4, d1 = 1 - 18 * s2 + 32 * s3 - 15 * s4;
    const double d2 = s - 4.5 * s2 + 6 * s3 - 2.5 * s4, d3 = 1.5 * s2 - 4 * s3 + 2.5 * s4;
    const double d4 = -12 * s2 + 28 * s3 - 15 * s4, d5 = 30 * s2 - 60 * s3 + 30 * s4;
    const Vec3 p = h0 * a.position + (h1 * h) * a.velocity + (h2 * h * h) * a.acceleration +
                   h5 * b.position + (h4 * h) * b.velocity + (h3 * h * h) * b.acceleration;
    const Vec3 dp = d0 * a.position + (d1 * h) * a.velocity + (d2 * h * h) * a.acceleration +
                    d5 * b.position + (d4 * h) * b.velocity + (d3 * h * h) * b.acceleration;
    return {p, (1 / h) * dp};
}

// GCC takes the default-built stepper that odeint copies into its controller
// for uninitialised (its buffers are sized on first use).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
class IntegratedOrbit {
public:
    IntegratedOrbit(double epoch, const PlanetState& start, const Force& force) : force_(force) {
        const Vec3& position = start.position;
        const Vec3& velocity = start.velocity;
        const Step first = stepAt(epoch, {position[0], position[1], position[2], velocity[0], velocity[1], velocity[2]});
        forward_.push_back(first);
        backward_.push_back(first);
    }

    PlanetState at(double day) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        if (!(day >= preciseFirstDay - spanMargin && day <= preciseEndDay + spanMargin)) return {{nan, nan, nan}, {nan, nan, nan}};
        const std::lock_guard<std::mutex> lock(mutex_);
        const bool ahead = day >= forward_.front().day;
        std::vector<Step>& steps = ahead ? forward_ : backward_;
        if (ahead ? day > steps.back().day : day < steps.back().day) grow(steps, ahead, day);
        // The first step past the day, counted from the epoch outwards.
        const auto past = std::lower_bound(steps.begin() + 1, steps.end(), day, [ahead](const Step& s, double d) {
            return ahead ? s.day < d : s.day > d;
        });
        if (past == steps.end()) return {steps.back().position, steps.back().velocity};
        return between(*(past - 1), *past, day);
    }

private:
    Step stepAt(double day, const State& s) const {
        return {day, positionOf(s), velocityOf(s), acceleration(positionOf(s), velocityOf(s), day, force_)};
    }

    // Grows the steps past the day in whole spans of growDays counted from
    // the epoch, each integrated to its end: the steps, and so every place
    // read between them, are the same whatever days were asked before.
    void grow(std::vector<Step>& steps, bool ahead, double day) {
        const double limit = ahead ? preciseEndDay + spanMargin : preciseFirstDay - spanMargin;
        int& spans = ahead ? forwardSpans_ : backwardSpans_;
        while (ahead ? day > steps.back().day : day < steps.back().day) {
            const double end = steps.front().day + (ahead ? 1 : -1) * (spans + 1) * growDays;
            // The last span ends at the limit (odeint may stop a hair short of it).
            const bool last = ahead ? end >= limit : end <= limit;
            integrateTo(steps, last ? limit : end);
            ++spans;
            if (last) break;
        }
    }

    void integrateTo(std::vector<Step>& steps, double target) {
        namespace odeint = boost::numeric::odeint;
        const Step last = steps.back();  // a copy: the steps grow under it
        State state = {last.position[0], last.position[1], last.position[2],
                       last.velocity[0], last.velocity[1], last.velocity[2]};
        const Force& force = force_;
        auto system = [&force](const State& s, State& ds, double t) {
            const Vec3 a = acceleration(positionOf(s), velocityOf(s), t, force);
            ds = {s[3], s[4], s[5], a[0], a[1], a[2]};
        };
        const double firstStep = target > last.day ? 1.0 : -1.0;
        odeint::integrate_adaptive(odeint::make_controlled<odeint::runge_kutta_dopri5<State>>(tolerance, tolerance),
                                   system, state, last.day, target, firstStep,
                                   [this, &steps, &last](const State& s, double t) {
                                       if (t != last.day) steps.push_back(stepAt(t, s));
                                   });
    }

    Force force_;
    std::vector<Step> forward_, backward_;  // from the epoch on, and from it back
    int forwardSpans_ = 0, backwardSpans_ = 0;  // the spans of growDays integrated each way
    std::mutex mutex_;
};
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

const Force& forceOf(IntegratedBody body) {
    switch (body) {
        case IntegratedBody::pluto: return plutoForce;
        case IntegratedBody::halley: return halleyForce;
        case IntegratedBody::uranus: return uranusForce;
        case IntegratedBody::neptune: return neptuneForce;
    }
    return plutoForce;
}

IntegratedOrbit& uranusOrbit() {
    static IntegratedOrbit orbit(j2000, uranusAtJ2000, uranusForce);
    return orbit;
}

IntegratedOrbit& neptuneOrbit() {
    static IntegratedOrbit orbit(j2000, neptuneAtJ2000, neptuneForce);
    return orbit;
}

IntegratedOrbit& orbitOf(IntegratedBody body) {
    static const CometState comet = cometState(halleyAtEpoch, halleyEpoch);
    switch (body) {
        case IntegratedBody::pluto: {
            static IntegratedOrbit pluto(j2000, plutoAtJ2000, plutoForce);
            return pluto;
        }
        case IntegratedBody::halley: {
            static IntegratedOrbit halley(halleyEpoch, {comet.position, comet.velocity}, halleyForce);
            return halley;
        }
        case IntegratedBody::uranus: return uranusOrbit();
        case IntegratedBody::neptune: return neptuneOrbit();
    }
    return uranusOrbit();
}

Vec3 integratedPuller(int number, double day) {
    return (number == 7 ? uranusOrbit() : neptuneOrbit()).at(day).position;
}
}  // namespace

std::vector<Vec3> integratedPath(IntegratedBody body, double epoch, const PlanetState& start,
                                 const std::vector<double>& days) {
    IntegratedOrbit orbit(epoch, start, forceOf(body));
    std::vector<Vec3> path;
    for (const double day : days) path.push_back(orbit.at(day).position);
    return path;
}

PlanetState integratedState(IntegratedBody body, double day) {
    return orbitOf(body).at(day);
}

PlanetState planetPlace(Planet planet, double day) {
    if (planet == Planet::uranus) return integratedState(IntegratedBody::uranus, day);
    if (planet == Planet::neptune) return integratedState(IntegratedBody::neptune, day);
    return planetState(planet, day);
}

std::vector<double> integratedPerihelia(IntegratedBody body, double firstDay, double lastDay) {
    std::vector<double> found;
    constexpr double scanDays = 2;
    // Where the radial velocity turns from falling to rising, refined by bisection.
    auto radialRate = [body](double d) {
        const PlanetState s = integratedState(body, d);
        return dot(s.position, s.velocity);
    };
    for (double d = firstDay; d + scanDays <= lastDay; d += scanDays) {
        double lo = d, hi = d + scanDays;
        if (!(radialRate(lo) < 0 && radialRate(hi) >= 0)) continue;
        for (int k = 0; k < 40; ++k) {
            const double mid = 0.5 * (lo + hi);
            (radialRate(mid) < 0 ? lo : hi) = mid;
        }
        found.push_back(0.5 * (lo + hi));
    }
    return found;
}

}  // namespace orr::precise
