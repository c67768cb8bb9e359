// The precise theory's entry: where it reaches the instant, the mean
// elements the faithful theory gives and the precise places and events;
// elsewhere the faithful run, marked so.
#include "engine/precise/precise_theory.h"

#include "engine/calendar.h"
#include "engine/faithful_theory.h"
#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/precise_run.h"
#endif
#include "engine/sidereal_time.h"

namespace orr {

RunResult computePreciseMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                               SkyBodies& bodies, bool dayEvents) {
    if (scope == CalculationScope::timeBaseOnly) return {};
    const double eastLongitude = observer.eastLongitude();
    const double julianDay = instant.julianDayLocalMean(eastLongitude);
    if (!preciseTheoryReaches(julianDay, eastLongitude)) {
        const RunResult result = computeFaithfulMoment(instant, observer, scope, bodies);
        bodies.theory = TheoryMark{};
        bodies.theory.outOfRange = true;
        return result;
    }
#ifdef ORRAMUND_WITHOUT_ERFA
    return {};  // never here: the theory reaches no instant in such a build
#else
    constexpr int noWholeRow = 0;  // every row's places are the precise theory's, Pluto's integrated
    const RunResult result = computeMeanElements(instant, observer, scope, bodies, noWholeRow);
    const precise::PreciseScope part =
        scope == CalculationScope::orbitsOnly ? precise::PreciseScope::sunAndRows : precise::PreciseScope::everything;
    precise::applyPreciseTheory(bodies, julianDay, {observer.latitude, eastLongitude}, part, dayEvents);
    return result;
#endif
}

bool preciseTheoryReaches(double julianDay, double eastLongitude) {
#ifdef ORRAMUND_WITHOUT_ERFA
    (void)julianDay, (void)eastLongitude;
    return false;
#else
    return precise::preciseReaches(julianDay, eastLongitude);
#endif
}

Theory theoryUsed(const BodyTable& bodies) { return bodies.theory.used; }

double localSiderealTimeOf(Theory theory, const ObserverSettings& o, double hour) {
#ifndef ORRAMUND_WITHOUT_ERFA
    const double julianDay = julianDayFromDate(o.year, o.month, o.day, hour);
    // A precise request outside the reach falls through to the mean sidereal time below, so the
    // caller still gets an hour.
    if (theory == Theory::precise && precise::preciseReaches(julianDay, o.eastLongitude()))
        return precise::preciseLocalSiderealTime(julianDay, o.eastLongitude());
#else
    (void)theory;
#endif
    return siderealTime(o.year, o.month, o.day, hour, o.eastLongitude());
}

}  // namespace orr
