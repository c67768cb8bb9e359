// One moment: the engine run, then the sidereal time and Jupiter's moons.
#include "app/ephemeris_moment.h"

#include "engine/calendar.h"
#include "engine/sidereal_time.h"

namespace orr {

EphemerisMoment calculateMoment(const ObserverSettings& observer) {
    EphemerisMoment moment;
    moment.observer = observer;
    moment.state.time = TimeBase(julianDayFromDate(observer.year, observer.month, observer.day, observer.hour));
    runCalculation(moment.state, observer, CalculationScope::complete);
    moment.localSiderealTime =
        siderealTime(observer.year, observer.month, observer.day, observer.hour, observer.eastLongitude());
    moment.jupiterMoons = computeJupiterMoons(moment.state.time.julianDay());
    return moment;
}

}  // namespace orr
