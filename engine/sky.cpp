// One sky: the theory's bodies, then the sidereal time and Jupiter's moons.
#include "engine/sky.h"

#include "engine/precise/precise_theory.h"

namespace orr {

Sky skyAt(const Instant& instant, const ObserverSettings& place, Theory theory, SkyRequest request) {
    Sky sky;
    sky.observer = place;
    sky.instant = instant;
    theoryFunction(theory)(instant, place, request.scope, sky.bodies, request.dayEvents);
    sky.localSiderealTime = localSiderealTimeOf(sky.theory(), place, place.hour);
    sky.jupiterMoons = computeJupiterMoons(sky.julianDay());
    return sky;
}

}  // namespace orr
