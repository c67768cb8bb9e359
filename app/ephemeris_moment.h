// One moment of the ephemeris command: the complete calculation run for an
// observer, the local sidereal time and Jupiter's moons. A single moment and
// every row of a table come from here, so that both give the same numbers.
#pragma once

#include "engine/calculation.h"
#include "engine/jupiter_moons.h"
#include "engine/observer_settings.h"

namespace orr {

struct EphemerisMoment {
    ObserverSettings observer;
    EngineState state;
    double localSiderealTime = 0;  // hours, for the observer's hour and longitude
    JupiterMoons jupiterMoons;

    // The program's own Julian Day: local mean time of the observer.
    double julianDay() const { return state.instant.julianDayLocalMean(observer.eastLongitude()); }
};

// With the precise theory where it reaches the moment; state.bodies.theory
// tells which theory answered.
EphemerisMoment calculateMoment(const ObserverSettings& observer, Theory theory = Theory::faithful);

}  // namespace orr
