// The faithful theory's run: the Sun, rows 1 to 10, the constellations and
// the Moon, in that order, cut short where the scope asks. The steps give
// values; only this run writes them into the BodyTable.
#include "engine/faithful_theory.h"

#include "engine/body_table_writer.h"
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
    double julianCenturies, latitude, theta0;
    SolarOrbit sun;
};

BodyRow& rowOf(BodyTable& bodies, int number) { return bodies.rows[static_cast<std::size_t>(number)]; }

void computeSunRecord(SunRecord& record, const Moment& m, ErrorLog& log) {
    SolarOrbit& orbit = record;
    orbit = m.sun;
    const EquatorialPlace equatorial = sunEquatorial(m.sun, log);
    writeEquatorial(record, equatorial);
    record.constellation = constellationOf(equatorial.rightAscension);
    writeEvents(record, sunEvents(equatorial, m.latitude, m.theta0, log));
    record.source = Theory::faithful;
}

void computeRow(BodyRow& row, const BodyElements& elements, const Moment& m, ErrorLog& log) {
    const HeliocentricBody helio = computeBody(elements, m.julianCenturies, log);
    row.name = elements.name;
    RowOrbit& orbit = row;
    orbit = helio.orbit;
    row.helioLongitude = helio.place.longitude;
    const GeocentricPlace geo = geocentricPlace(helio.place, m.sun, log);
    row.geoLongitude = geo.longitude;
    row.geoDistance = geo.distance;
    row.elongation = geo.elongation;
    writeEquatorial(row, geo.equatorial);
    const DayEvents events = rowEvents(geo.equatorial, m.latitude, m.theta0, log);
    writeEvents(row, events);
    row.semiDiurnalArc = events.crossing.semiDiurnalArc;
    row.source = Theory::faithful;
}

void nameConstellations(BodyTable& bodies) {
    for (const BodyElements& elements : bodyElements) {
        BodyRow& row = rowOf(bodies, elements.number);
        row.constellation = constellationOf(row.rightAscension);
    }
}

void computeMoonRecord(MoonRecord& record, const Moment& m, ErrorLog& log) {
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
    writeEquatorial(record, day.selected.equatorial);
    record.constellation = constellationOf(day.selected.equatorial.rightAscension);
    writeEvents(record, day.events);
    record.source = Theory::faithful;
}
}  // namespace

RunResult computeMeanElements(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                              BodyTable& bodies, int wholeRow) {
    if (scope == CalculationScope::timeBaseOnly) return {};

    ErrorLog log;
    const double t = timeBaseOf(instant, observer).julianCenturies();
    const Moment m{t, observer.latitude, siderealTimeAtMidnight(t), computeSun(t)};
    SolarOrbit& sun = bodies.sun;
    sun = m.sun;
    for (const BodyElements& elements : bodyElements) {
        BodyRow& row = rowOf(bodies, elements.number);
        if (elements.number == wholeRow) {
            computeRow(row, elements, m, log);
            if (scope == CalculationScope::complete) row.constellation = constellationOf(row.rightAscension);
            continue;
        }
        row.name = elements.name;
        RowOrbit& orbit = row;
        orbit = computeBody(elements, t, log).orbit;
    }
    RowOrbit& earth = rowOf(bodies, body::earth);
    earth = computeEarth(m.sun);
    if (scope == CalculationScope::complete) computeMoonRecord(bodies.moon, m, log);
    return {log.first};
}

RunResult computeFaithfulMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                                BodyTable& bodies, bool) {
    if (scope == CalculationScope::timeBaseOnly) return {};

    ErrorLog log;
    const double t = timeBaseOf(instant, observer).julianCenturies();
    const Moment m{t, observer.latitude, siderealTimeAtMidnight(t), computeSun(t)};
    computeSunRecord(bodies.sun, m, log);
    for (const BodyElements& elements : bodyElements) computeRow(rowOf(bodies, elements.number), elements, m, log);
    RowOrbit& earth = rowOf(bodies, body::earth);
    earth = computeEarth(m.sun);
    rowOf(bodies, body::earth).source = Theory::faithful;
    if (scope == CalculationScope::orbitsOnly) return {log.first};

    nameConstellations(bodies);
    // The passes move a copy of T; the time base keeps the selected moment.
    computeMoonRecord(bodies.moon, m, log);
    return {log.first};
}

}  // namespace orr
