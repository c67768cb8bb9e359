// The faithful theory's run: the Sun, rows 1 to 10, the constellations and
// the Moon, in that order, cut short where the scope asks.
#include "engine/faithful_theory.h"

#include "engine/element_table.h"
#include "engine/geocentric.h"
#include "engine/moon.h"
#include "engine/planets.h"
#include "engine/rise_set.h"
#include "engine/sun.h"
#include "engine/zodiac.h"

namespace orr {

namespace {
void computeRows(BodyTable& bodies, double julianCenturies, double latitude, double theta0, ErrorLog& log) {
    ElementReader reader(ElementSection::bodies);
    for (int i = body::firstRow; i <= body::lastRow; ++i) {
        BodyRow& row = bodies.rows[static_cast<std::size_t>(i)];
        if (i == body::earth) {
            computeEarth(row, bodies.sun);
            continue;
        }
        HelioPlace place = computeBody(row, reader, julianCenturies, log);
        geocentricStep(row, place, bodies.sun, log);
        riseSetOfRow(row, latitude, theta0, log);
    }
}

void nameConstellations(BodyTable& bodies) {
    for (int i = body::firstRow; i <= body::lastRow; ++i) {
        if (i == body::earth) continue;
        BodyRow& row = bodies.rows[static_cast<std::size_t>(i)];
        row.constellation = constellationOf(row.rightAscension);
    }
}
}  // namespace

RunResult computeFaithfulMoment(const TimeBase& time, const ObserverSettings& observer, CalculationScope scope,
                                BodyTable& bodies) {
    if (scope == CalculationScope::timeBaseOnly) return {};

    ErrorLog log;
    const double t = time.julianCenturies(), latitude = observer.latitude;
    const double theta0 = siderealTimeAtMidnight(t);
    computeSun(bodies.sun, t);
    sunEquatorial(bodies.sun, log);
    riseSetOfSun(bodies.sun, latitude, theta0, log);
    computeRows(bodies, t, latitude, theta0, log);
    if (scope == CalculationScope::orbitsOnly) return {log.first};

    nameConstellations(bodies);
    // The passes move a copy of T; the time base keeps the selected moment.
    computeMoonWithRiseSet(bodies.moon, t, bodies.sun, latitude, log);
    return {log.first};
}

}  // namespace orr
