// Nodes: the moment and the far end of the span for the planets (their
// segments or integrated orbits), Pluto and the comet, both ends and the moment for the
// Moon.
#include "engine/precise/moving_sky.h"

#include <cmath>

#include "engine/precise/integrated_orbit.h"
#include "engine/precise/planet_series.h"

namespace orr::precise {

namespace {
HermiteArc arcOf(double t0, const PositionVelocity& a, double t1, const PositionVelocity& b) {
    return {t0, t1, a.position, a.velocity, b.position, b.velocity};
}

constexpr std::array<Planet, planetCount> planetNumbers = {Planet::mercury, Planet::venus, Planet::mars,
                                                         Planet::jupiter, Planet::saturn, Planet::uranus,
                                                         Planet::neptune};

std::size_t planetSlot(Source source) {
    switch (source) {
        case Source::mercury: return 0;
        case Source::venus: return 1;
        case Source::mars: return 2;
        case Source::jupiter: return 3;
        case Source::saturn: return 4;
        case Source::uranus: return 5;
        case Source::neptune: return 6;
        case Source::sun:
        case Source::pluto:
        case Source::halley:
        case Source::moon: break;
    }
    return 0;
}
}  // namespace

Vec3 HermiteArc::at(double t) const {
    const double h = t1 - t0;
    if (!(h != 0)) return p0;
    const double s = (t - t0) / h, s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * p0 + (h10 * h) * v0 + h01 * p1 + (h11 * h) * v1;
}

MovingSky::MovingSky(const Moment& moment, const EarthState& earth, double first, double last,
                     const DateFrame& frame)
    : deltaT_(moment.terrestrial - moment.universal), moment_(moment.terrestrial), earth_(earth), frame_(frame) {
    const double lo = first + deltaT_, hi = last + deltaT_;
    const double far = moment_ - lo > hi - moment_ ? lo : hi;
    for (std::size_t k = 0; k < planetNumbers.size(); ++k) {
        const PlanetState now = planetPlace(planetNumbers[k], moment_), then = planetPlace(planetNumbers[k], far);
        planets_[k] = {moment_, far, now.position, now.velocity, then.position, then.velocity};
    }
    const PlanetState plutoNow = integratedState(IntegratedBody::pluto, moment_);
    const PlanetState plutoFar = integratedState(IntegratedBody::pluto, far);
    pluto_ = {moment_, far, plutoNow.position, plutoNow.velocity, plutoFar.position, plutoFar.velocity};
    const PlanetState cometNow = integratedState(IntegratedBody::halley, moment_);
    const PlanetState cometFar = integratedState(IntegratedBody::halley, far);
    comet_ = {moment_, far, cometNow.position, cometNow.velocity, cometFar.position, cometFar.velocity};
    addMoonArcs(lo, moment_);
    momentArc_ = moon_.size();
    addMoonArcs(moment_, hi);
}

void MovingSky::addMoonArcs(double from, double to) {
    const double arcs = std::ceil((to - from) / moonArcDays);
    if (!(arcs >= 1 && arcs <= maxMoonArcs)) {  // a moment at the span's end, or a span no caller makes
        moon_.push_back(arcOf(from, moonFromSegments(from), to, moonFromSegments(to)));
        return;
    }
    const int count = static_cast<int>(arcs);
    PositionVelocity start = moonFromSegments(from);
    for (int k = 1; k <= count; ++k) {
        const double t0 = from + (to - from) * (k - 1) / count, t1 = k == count ? to : from + (to - from) * k / count;
        const PositionVelocity end = moonFromSegments(t1);
        moon_.push_back(arcOf(t0, start, t1, end));
        start = end;
    }
}

const HermiteArc& MovingSky::moonArcAt(double day) const {
    std::size_t k = day < moment_ ? 0 : momentArc_;
    const std::size_t last = day < moment_ ? momentArc_ - 1 : moon_.size() - 1;
    while (k < last && day > moon_[k].t1) ++k;
    return moon_[k];
}

EarthState MovingSky::earthAtDay(double day) const {
    // Two-body motion about the Sun to the third order in time.
    const double dt = day - moment_;
    const Vec3& p = earth_.position;
    const Vec3& v = earth_.heliocentricVelocity;
    const double r2 = dot(p, p), r3 = r2 * std::sqrt(r2), mu = sunGravity / r3;
    const double radial = 3 * dot(p, v) / r2;
    const Vec3 accel = (-mu) * p;
    const Vec3 jerk = (-mu) * v + (mu * radial) * p;
    EarthState e;
    e.position = p + dt * v + (dt * dt / 2) * accel + (dt * dt * dt / 6) * jerk;
    e.velocity = earth_.velocity + dt * accel + (dt * dt / 2) * jerk;
    return e;
}

Vec3 MovingSky::heliocentric(Source source, double day) const {
    switch (source) {
        case Source::sun: return {};
        case Source::pluto: return pluto_.at(day);
        case Source::halley: return comet_.at(day);
        case Source::mercury:
        case Source::venus:
        case Source::mars:
        case Source::jupiter:
        case Source::saturn:
        case Source::uranus:
        case Source::neptune: return planets_[planetSlot(source)].at(day);
        case Source::moon: break;
    }
    return {};
}

Vec3 MovingSky::apparent(Source source, double universalDay) const {
    const double day = universalDay + deltaT_;
    if (source == Source::moon) {
        const Vec3 p = moonArcAt(day).at(day);
        const double emitted = day - length(p) * lightDaysPerAu;
        return frame_.toTrueEquator * moonArcAt(emitted).at(emitted);
    }
    const EarthState earth = earthAtDay(day);
    Vec3 geocentric = heliocentric(source, day) - earth.position;
    // One step of the light time is enough: the next would move the
    // body by far less than a kilometre.
    if (source != Source::sun)
        geocentric = heliocentric(source, day - length(geocentric) * lightDaysPerAu) - earth.position;
    const double distance = length(geocentric);
    Vec3 direction = (1 / distance) * geocentric;
    if (source != Source::sun) direction = deflectedBySun(direction, geocentric + earth.position, earth.position);
    return distance * (frame_.toTrueEquator * aberrated(direction, earth.velocity, length(earth.position)));
}

}  // namespace orr::precise
