// The precise theory's entry: the faithful run, then the precise pass.
#include "engine/precise/precise_theory.h"

#include "engine/calendar.h"
#include "engine/faithful_theory.h"
#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/precise_run.h"
#endif
#include "engine/sidereal_time.h"

namespace orr {

RunResult computePreciseMoment(const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                               BodyTable& bodies) {
    const RunResult result = computeFaithfulMoment(instant, observer, scope, bodies);
    if (scope == CalculationScope::timeBaseOnly) return result;
#ifdef ORRAMUND_WITHOUT_ERFA
    bodies.theory = TheoryMark{};
    bodies.theory.outOfRange = true;
#else
    const precise::PreciseScope part =
        scope == CalculationScope::orbitsOnly ? precise::PreciseScope::sunAndRows : precise::PreciseScope::everything;
    precise::applyPreciseTheory(bodies, instant.julianDayLocalMean(observer.eastLongitude()),
                                julianDayFromDate(observer.year, observer.month, observer.day, 0),
                                {observer.latitude, observer.eastLongitude()}, part);
#endif
    return result;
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
    if (theory == Theory::precise && precise::preciseReaches(julianDay, o.eastLongitude()))
        return precise::preciseLocalSiderealTime(julianDay, o.eastLongitude());
#else
    (void)theory;
#endif
    return siderealTime(o.year, o.month, o.day, hour, o.eastLongitude());
}

}  // namespace orr
