// The ERFA calls and the light-time loop.
#include "engine/precise/apparent_place.h"

#include <erfa.h>

#include "engine/delta_t.h"
#include "engine/precise/chebyshev_segments.h"
#include "engine/precise/precise_sources.h"

namespace orr::precise {

namespace {
// Counts the first evaluation at the observing moment, so the body's place is taken again twice.
constexpr int lightTimeSteps = 3;
constexpr double moonSegmentDays = 8;
constexpr std::size_t moonSegmentNodes = 16;
constexpr std::size_t moonSegmentsKept = 3;
// Days from J2000 beyond which the Moon's segments are not used: their starts stay exact doubles.
constexpr double moonSegmentReach = 1e8;

Matrix3 fromErfa(const double m[3][3]) {
    Matrix3 r{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k) r[i][k] = m[i][k];
    return r;
}

// The Moon: geocentric, so the light time alone (its aberration and the
// Earth's motion during the light time cancel).
Vec3 moonApparent(double day, MoonEvaluation evaluation) {
    // One linear step back along the velocity is enough: at about 0.0026 AU the light time is
    // little more than a second.
    const auto [p, v] = evaluation == MoonEvaluation::direct ? moonGeocentric(day) : moonFromSegments(day);
    return p - (length(p) * lightDaysPerAu) * v;
}
}  // namespace

PositionVelocity moonGeocentric(double terrestrialDay) {
    double pv[2][3];
    eraMoon98(terrestrialDay, 0, pv);
    return {{pv[0][0], pv[0][1], pv[0][2]}, {pv[1][0], pv[1][1], pv[1][2]}};
}

// The lambda supplies positions only, so the rates come from the fitted segment and not from the
// velocity of eraMoon98. The cache outlives the call, and being thread_local it needs no lock.
PositionVelocity moonFromSegments(double day) {
    using Cache = ChebyshevCache<3, moonSegmentNodes, moonSegmentsKept>;
    if (!Cache::reaches(day, moonSegmentReach)) return moonGeocentric(day);
    thread_local Cache cache(moonSegmentDays);
    const auto position = [](double t) {
        const Vec3 p = moonGeocentric(t).position;
        return std::array<double, 3>{p[0], p[1], p[2]};
    };
    const auto [values, rates] = cache.segmentOf(day, position).withRates(day);
    return {{values[0], values[1], values[2]}, {rates[0], rates[1], rates[2]}};
}

// `direction` must be a unit vector. Velocity in AU per day times light days per AU becomes a
// fraction of the speed of light, as eraAb expects; bm1 is the reciprocal of the Lorentz factor.
Vec3 aberrated(const Vec3& direction, const Vec3& velocity, double sunDistance) {
    double p[3] = {direction[0], direction[1], direction[2]};
    double v[3];
    for (std::size_t k = 0; k < 3; ++k) v[k] = velocity[k] * lightDaysPerAu;
    const double bm1 = std::sqrt(1 - (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    double out[3];
    eraAb(p, v, sunDistance, bm1, out);
    return {out[0], out[1], out[2]};
}

Moment momentOfUniversalTime(double universalDay) {
    return {universalDay, universalDay + deltaTDays(universalDay)};
}

Moment momentOfLocalMeanTime(double localJulianDay, double eastLongitude) {
    return momentOfUniversalTime(localJulianDay - eastLongitude / 360);
}

// Mixes two origins on purpose: the position is heliocentric to match the sources' places, while
// aberration needs the barycentric velocity, which comes second.
EarthState earthAt(double day) {
    double helio[2][3], bary[2][3];
    eraEpv00(day, 0, helio, bary);
    return {{helio[0][0], helio[0][1], helio[0][2]},
            {bary[1][0], bary[1][1], bary[1][2]},
            {helio[1][0], helio[1][1], helio[1][2]}};
}

DateFrame dateFrameAt(const Moment& moment) {
    double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3], ecm[3][3];
    eraPn06a(moment.terrestrial, 0, &dpsi, &deps, &epsa, rb, rp, rbp, rn, rbpn);
    eraEcm06(moment.terrestrial, 0, ecm);
    DateFrame frame;
    frame.toTrueEquator = fromErfa(rbpn);
    frame.toMeanEcliptic = fromErfa(ecm);
    frame.trueObliquity = epsa + deps;
    // Both angles come back in 0 to 2π, so the gap may be off by a full turn; apparentSiderealTime
    // wraps the sum again.
    frame.originsGap = eraGst06(moment.universal, 0, moment.terrestrial, 0, rbpn) - eraEra00(moment.universal, 0);
    return frame;
}

Vec3 heliocentricOf(Source source, double day) {
    const PositionSource* place = preciseSourceOf(source);
    // Without a source the zero vector stands for the Sun's own place, the origin.
    return place != nullptr ? place->motionAt(day).position : Vec3{};
}

Vec3 geocentricAfterLightTime(Source source, double day, const Vec3& earthPosition) {
    Vec3 geocentric = heliocentricOf(source, day) - earthPosition;
    // The Sun is the origin at every instant, so repeating would change nothing.
    for (int step = 1; step < lightTimeSteps && source != Source::sun; ++step)
        geocentric = heliocentricOf(source, day - length(geocentric) * lightDaysPerAu) - earthPosition;
    return geocentric;
}

// Deflection precedes aberration because light bends near the Sun before it meets the moving
// Earth. `geocentric` must not be zero, since it is divided by its length.
Vec3 apparentDirection(const Vec3& geocentric, bool deflected, const Vec3& earthPosition, const Vec3& earthVelocity) {
    Vec3 direction = (1 / length(geocentric)) * geocentric;
    if (deflected) direction = deflectedBySun(direction, geocentric + earthPosition, earthPosition);
    return aberrated(direction, earthVelocity, length(earthPosition));
}

Vec3 apparentOfDate(Source source, double day, const EarthState& earth, const DateFrame& frame,
                    MoonEvaluation moon) {
    if (source == Source::moon) return frame.toTrueEquator * moonApparent(day, moon);
    const Vec3 geocentric = geocentricAfterLightTime(source, day, earth.position);
    const Vec3 direction = apparentDirection(geocentric, source != Source::sun, earth.position, earth.velocity);
    // The rotation keeps lengths, so the result's length is still the light-time distance in AU.
    return length(geocentric) * (frame.toTrueEquator * direction);
}

Vec3 deflectedBySun(const Vec3& direction, const Vec3& bodyFromSun, const Vec3& earthFromSun) {
    const double bodyDistance = length(bodyFromSun), earthDistance = length(earthFromSun);
    // Written as a negation so that a NaN distance, like a zero one, returns the direction
    // unchanged before the divisions below.
    if (!(bodyDistance > 0 && earthDistance > 0)) return direction;
    double p[3] = {direction[0], direction[1], direction[2]}, q[3], e[3], out[3];
    for (std::size_t k = 0; k < 3; ++k) {
        q[k] = bodyFromSun[k] / bodyDistance;
        e[k] = earthFromSun[k] / earthDistance;
    }
    // The Sun's mass, and ERFA's own floor that keeps a body behind the Sun finite.
    constexpr double sunMass = 1, deflectionLimit = 1e-9;
    eraLd(sunMass, p, q, e, earthDistance, deflectionLimit, out);
    return {out[0], out[1], out[2]};
}

// Angles are in radians. eraC2s gives longitudes from −π to π and eraAnp moves them to 0 to 2π, so
// −0.5 becomes about 5.783.
Spherical sphericalOf(const Vec3& v) {
    double p[3] = {v[0], v[1], v[2]}, longitude, latitude;
    eraC2s(p, &longitude, &latitude);
    return {eraAnp(longitude), latitude, length(v)};
}

// Turns true equatorial axes about the equinox line, leaving x alone. With an obliquity of 23.44°
// the celestial pole (0, 0, 1) becomes about (0, 0.398, 0.917).
Vec3 trueEclipticOf(const Vec3& e, const DateFrame& frame) {
    const double c = std::cos(frame.trueObliquity), s = std::sin(frame.trueObliquity);
    return {e[0], c * e[1] + s * e[2], -s * e[1] + c * e[2]};
}

// The Earth rotation angle carries the fast daily turn and the gap changes slowly, so one frame
// can serve other moments near its own.
double apparentSiderealTime(double universalDay, const DateFrame& frame) {
    return eraAnp(eraEra00(universalDay, 0) + frame.originsGap);
}

}  // namespace orr::precise
