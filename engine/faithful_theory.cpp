// The faithful theory's run: the Sun, rows 1 to 10, the constellations and
// the Moon, in that order, cut short where the scope asks. The steps give
// values; only this run gathers them into the sky's bodies.
#include "engine/faithful_theory.h"

#include "engine/element_table.h"
#include "engine/geocentric.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/rise_set.h"
#include "engine/sidereal_time.h"
#include "engine/sun.h"
#include "engine/zodiac.h"

namespace orr {

namespace {
// The moment's values every row and the Moon are computed from.
struct Moment {
    // Three doubles in a row, filled by position below; a swapped pair would compile unnoticed.
    double julianCenturies, latitude, theta0;
    // Computed once per run, so the rows, the Earth and the Moon all rest on the same Sun.
    SolarOrbit sun;
};

void computeSunRecord(SunInSky& record, const Moment& m, ErrorLog& log) {
    record.orbit = m.sun;
    record.place = sunEquatorial(m.sun, log);
    // Needs the right ascension set on the line before.
    record.constellation = constellationOf(record.place.rightAscension);
    record.events = sunEvents(record.place, m.latitude, m.theta0, log);
    record.source = Theory::faithful;
}

// Goes from the elements to the heliocentric place, then with the Sun's orbit to the geocentric
// one, whose equatorial place gives the day's events. The constellation is left out because only a
// complete run asks for it.
void computeRow(RowInSky& row, const BodyElements& elements, const Moment& m, ErrorLog& log) {
    const HeliocentricBody helio = computeBody(elements, m.julianCenturies, log);
    row.name = elements.name;
    row.orbit = helio.orbit;
    row.helioLongitude = helio.place.longitude;
    const GeocentricPlace geo = geocentricPlace(helio.place, m.sun, log);
    row.geoLongitude = geo.longitude;
    row.geoDistance = geo.distance;
    row.elongation = geo.elongation;
    row.place = geo.equatorial;
    row.events = rowEvents(geo.equatorial, m.latitude, m.theta0, log);
    row.source = Theory::faithful;
}

// Must follow computeRow for every body, since it reads the right ascension stored there.
void nameConstellations(SkyBodies& bodies) {
    for (const BodyElements& elements : bodyElements) {
        RowInSky& row = bodies.row(elements.number);
        row.constellation = constellationOf(row.place.rightAscension);
    }
}

// Draws on two results of the lunar day: the mean arguments, longitude and latitude come from the
// last pass, while the displayed longitude, equatorial place and constellation come from the
// selected one.
void computeMoonRecord(MoonInSky& record, const Moment& m, ErrorLog& log) {
    const LunarDay day = computeMoonDay(m.julianCenturies, m.sun, m.latitude, log);
    record.name = moonElements.name;
    const LunarArguments& last = day.lastPass.mean;
    record.meanLongitude = last.l;
    record.meanAnomaly = last.m;
    record.meanElongation = last.d;
    record.latitudeArgument = last.f;
    record.longitude = day.lastPass.longitude;
    record.latitude = day.lastPass.latitude;
    record.displayLongitude = day.selected.longitude;
    record.phaseElongation = day.phase.elongation;
    record.phaseAngle = day.phase.phaseAngle;
    record.illuminatedFraction = day.phase.illuminatedFraction;
    record.place = day.selected.equatorial;
    record.constellation = constellationOf(day.selected.equatorial.rightAscension);
    record.events = day.events;
    record.source = Theory::faithful;
}
}  // namespace

// Gives every body its orbit but works out place and events for wholeRow alone. A number that
// matches no record, such as the Earth's, means no row is done whole.
RunResult computeMeanElements(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                              SkyBodies& bodies, int wholeRow) {
    if (scope == CalculationScope::timeBaseOnly) return {};

    ErrorLog log;
    const double t = timeBaseOf(instant, observer).julianCenturies();
    const Moment m{t, observer.latitude, siderealTimeAtMidnight(t), computeSun(t)};
    bodies.sun.orbit = m.sun;
    for (const BodyElements& elements : bodyElements) {
        RowInSky& row = bodies.row(elements.number);
        if (elements.number == wholeRow) {
            computeRow(row, elements, m, log);
            if (scope == CalculationScope::complete) row.constellation = constellationOf(row.place.rightAscension);
            continue;
        }
        row.name = elements.name;
        // Place, events and source of these rows keep what the caller's bodies held.
        row.orbit = computeBody(elements, t, log).orbit;
    }
    bodies.row(body::earth).orbit = computeEarth(m.sun);
    if (scope == CalculationScope::complete) computeMoonRecord(bodies.moon, m, log);
    // Later errors do not reach the caller; only the first one logged is returned.
    return {log.first};
}

// The unnamed last flag has no effect in this theory: computeRow works out the events either way.
RunResult computeFaithfulMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                                SkyBodies& bodies, bool) {
    if (scope == CalculationScope::timeBaseOnly) return {};

    ErrorLog log;
    const double t = timeBaseOf(instant, observer).julianCenturies();
    const Moment m{t, observer.latitude, siderealTimeAtMidnight(t), computeSun(t)};
    computeSunRecord(bodies.sun, m, log);
    for (const BodyElements& elements : bodyElements) computeRow(bodies.row(elements.number), elements, m, log);
    // The Earth has no record in bodyElements; its orbit is derived from the Sun's.
    bodies.row(body::earth).orbit = computeEarth(m.sun);
    bodies.row(body::earth).source = Theory::faithful;
    // By now the Sun has its constellation but the rows do not, which matches the parts
    // fillBodyTable copies at this scope.
    if (scope == CalculationScope::orbitsOnly) return {log.first};

    nameConstellations(bodies);
    // The passes move a copy of T; the time base keeps the selected moment.
    computeMoonRecord(bodies.moon, m, log);
    return {log.first};
}

}  // namespace orr
