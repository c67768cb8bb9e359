// One precise pass: the moment on both time scales, the frame of date, the
// Earth, then the Sun, the rows and the Moon, each with its events.
#include "engine/precise/precise_run.h"

#include "engine/precise/date_nodes.h"
#include "engine/precise/precise_sources.h"

#include <cmath>
#include <limits>

#include "engine/geocentric.h"
#include "engine/rise_set.h"
#include "engine/zodiac.h"

namespace orr::precise {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double toDegrees = 180 / pi;
constexpr double earthPerihelion = 102.7;  // the faithful Earth row's longitude of perihelion

// Everything one pass shares.
struct Pass {
    Moment moment;
    DateFrame frame;
    EarthState earth;
    Observer observer;
    double localMidnight;  // 0 h of the instant's local date, local mean time
    bool dayEvents = true;  // whether the date's events are searched
    const MovingSky* sky = nullptr;  // for the events' search alone

    Vec3 apparent(Source source) const { return apparentOfDate(source, moment.terrestrial, earth, frame); }
};

// fmod keeps the sign, so −30 becomes 330. A tiny negative value plus 360 can round to exactly
// 360, which the last line turns into 0 to keep the result below 360.
double degreesIn360(double radians) {
    double d = std::fmod(radians * toDegrees, 360.0);
    if (d < 0) d += 360;
    return d >= 360 ? 0.0 : d;
}

void storePlace(SkyBody& body, const Vec3& apparent) {
    const Spherical s = sphericalOf(apparent);
    body.place = {s.longitude * toDegrees / 15, s.latitude * toDegrees};
    body.source = Theory::precise;
}

Spherical eclipticOf(const Vec3& apparent, const Pass& pass) {
    return sphericalOf(trueEclipticOf(apparent, pass.frame));
}

// The events of the date, with q and H (hours) of the place at the selected
// moment for the body's horizon.
void storeEvents(SkyBody& body, Source source, Horizon horizon, double distance, const Pass& pass) {
    constexpr double unsearched = std::numeric_limits<double>::quiet_NaN();
    const DateEvents found = pass.dayEvents ? eventsOfDate(*pass.sky, source, horizon, pass.observer, pass.localMidnight)
                                            : DateEvents{unsearched, unsearched, unsearched};
    DayEvents events;
    const double h0 = horizonAltitude(horizon, distance);
    const double q = horizonCosine(std::sin(h0), body.place.declination, pass.observer.latitude);
    events.crossing = {q, found.flag, std::fabs(q) <= 1 ? std::acos(q) * toDegrees / 15 : 0};
    events.rise = found.rise;
    events.transit = found.transit;
    events.set = found.set;
    body.events = events;
}

void fillSun(SunInSky& sun, const Pass& pass) {
    const Vec3 apparent = pass.apparent(Source::sun);
    storePlace(sun, apparent);
    sun.orbit.trueLongitude = degreesIn360(eclipticOf(apparent, pass).longitude);
    sun.orbit.distance = length(apparent);
    sun.orbit.obliquity = pass.frame.trueObliquity * toDegrees;
    sun.constellation = constellationOf(sun.place.rightAscension);
    storeEvents(sun, Source::sun, Horizon::sunUpperLimb, sun.orbit.distance, pass);
}

// The true anomaly that puts the row's dot, on its mean ellipse, at the
// heliocentric longitude (degrees).
double trueAnomalyAtLongitude(const RowOrbit& orbit, double longitude) {
    const double node = orbit.nodeLongitude / toDegrees, incl = orbit.inclination / toDegrees;
    const double l = longitude / toDegrees - node;
    const double cosIncl = std::fabs(std::cos(incl)) < 1e-9 ? 1e-9 : std::cos(incl);
    const double u = std::atan2(std::sin(l) / cosIncl, std::cos(l));
    return degreesIn360(u - orbit.perihelionArgument / toDegrees);
}

void fillRow(RowInSky& row, const PreciseBody& body, const Pass& pass, const SunInSky& sun, PreciseScope scope) {
    ErrorLog unused;  // the arguments of the helpers stay within −1 … 1
    const Vec3 helio = body.place.motionAt(pass.moment.terrestrial).position;
    row.helioLongitude = degreesIn360(sphericalOf(pass.frame.toMeanEcliptic * helio).longitude);
    row.orbit.trueAnomaly = trueAnomalyAtLongitude(row.orbit, row.helioLongitude);
    const Vec3 apparent = pass.apparent(body.source);
    const Spherical ecliptic = eclipticOf(apparent, pass);
    row.geoLongitude = degreesIn360(ecliptic.longitude);
    row.geoDistance = length(apparent);
    row.elongation = elongationOf(row.geoLongitude, ecliptic.latitude * toDegrees, sun.orbit.trueLongitude, unused);
    storePlace(row, apparent);
    if (scope == PreciseScope::everything) row.constellation = constellationOf(row.place.rightAscension);
    storeEvents(row, body.source, Horizon::centre, row.geoDistance, pass);
}

void fillEarth(RowInSky& earth, const Pass& pass) {
    earth.orbit.meanLongitude = degreesIn360(sphericalOf(pass.frame.toMeanEcliptic * pass.earth.position).longitude);
    earth.orbit.trueAnomaly = earth.orbit.meanLongitude - earthPerihelion;
    earth.source = Theory::precise;
}

void fillMoon(MoonInSky& moon, const Pass& pass, const SunInSky& sun) {
    const Vec3 apparent = pass.apparent(Source::moon);
    const Spherical ecliptic = eclipticOf(apparent, pass);
    moon.displayLongitude = moon.longitude = degreesIn360(ecliptic.longitude);
    moon.latitude = ecliptic.latitude * toDegrees;
    storePlace(moon, apparent);
    moon.constellation = constellationOf(moon.place.rightAscension);
    // Phase: the elongation ψ from the Sun and the phase angle i at the Moon.
    const Vec3 toSun = pass.apparent(Source::sun);
    const double moonDistance = length(apparent), sunDistance = length(toSun);
    const double psi = std::acos(std::fmax(-1.0, std::fmin(1.0, dot(apparent, toSun) / (moonDistance * sunDistance))));
    const double phase = std::atan2(sunDistance * std::sin(psi), moonDistance - sunDistance * std::cos(psi));
    double d = std::remainder(moon.displayLongitude - sun.orbit.trueLongitude, 360.0);
    if (d >= 180) d -= 360;
    moon.phaseElongation = d;
    moon.phaseAngle = phase * toDegrees;
    moon.illuminatedFraction = (d > 0 ? 1 : (d < 0 ? -1 : 0)) * (1 + std::cos(phase)) / 2;
    storeEvents(moon, Source::moon, Horizon::moonUpperLimb, moonDistance, pass);
}

Pass passFor(double julianDay, const Observer& observer, bool dayEvents) {
    Pass pass;
    pass.dayEvents = dayEvents;
    pass.moment = momentOfLocalMeanTime(julianDay, observer.eastLongitude);
    pass.frame = interpolatedFrame(pass.moment.terrestrial);
    pass.earth = interpolatedEarth(pass.moment.terrestrial);
    pass.observer = observer;
    // The events are those of the instant's own local date. A moment stepped
    // to a midnight may land a rounding error short of it: within that
    // margin it counts as the midnight itself.
    constexpr double steppingMargin = 1e-6;  // days, some 0.09 s
    pass.localMidnight = std::floor(julianDay - 0.5 + steppingMargin) + 0.5;
    if (!dayEvents) return pass;
    const EventSpan span = eventSpan(pass.localMidnight, observer.eastLongitude);
    pass.sky = &movingSkyOver(span.first, span.last);
    return pass;
}
}  // namespace

// The limits are compared in Terrestrial Time, after the conversion from local mean time; the end
// day is excluded.
bool preciseReaches(double julianDay, double eastLongitude) {
    const double day = momentOfLocalMeanTime(julianDay, eastLongitude).terrestrial;
    return day >= preciseFirstDay && day < preciseEndDay;
}

void applyPreciseTheory(SkyBodies& bodies, double julianDay, const Observer& observer, PreciseScope scope,
                        bool dayEvents) {
    bodies.theory = TheoryMark{};
    if (!preciseReaches(julianDay, observer.eastLongitude)) {
        bodies.theory.outOfRange = true;
        return;
    }
    const Pass pass = passFor(julianDay, observer, dayEvents);
    bodies.theory.used = Theory::precise;
    fillSun(bodies.sun, pass);
    for (const PreciseBody& body : preciseBodies()) fillRow(bodies.row(body.row), body, pass, bodies.sun, scope);
    fillEarth(bodies.row(body::earth), pass);
    if (scope == PreciseScope::everything) fillMoon(bodies.moon, pass, bodies.sun);
}

double preciseLocalSiderealTime(double julianDay, double eastLongitude) {
    const Moment moment = momentOfLocalMeanTime(julianDay, eastLongitude);
    const double radians = apparentSiderealTime(moment.universal, interpolatedFrame(moment.terrestrial)) + eastLongitude / toDegrees;
    return degreesIn360(radians) / 15;
}

}  // namespace orr::precise
