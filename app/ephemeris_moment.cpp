// One moment: the engine run, then the sidereal time and Jupiter's moons.
#include "app/ephemeris_moment.h"

#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"

namespace orr {

EphemerisMoment calculateMoment(const ObserverSettings& observer, Theory theory) {
    EphemerisMoment moment;
    moment.observer = observer;
    moment.state.instant = instantOf(observer);
    moment.state.theory = theory;
    runCalculation(moment.state, observer, CalculationScope::complete);
    moment.localSiderealTime = localSiderealTimeOf(theoryUsed(moment.state.bodies), observer, observer.hour);
    moment.jupiterMoons = computeJupiterMoons(moment.julianDay());
    return moment;
}

}  // namespace orr
