// The sky of an instant as one value: every body's apparent place, distances,
// elongation, phase and the day's events as numbers, with the theory or
// source that gave them, the local sidereal time and Jupiter's moons. A single
// moment of the ephemeris command, every row of a table and the Python
// module's answers come from here, so that all give the same numbers; their
// fields are read through the field schema (engine/sky_fields.h).
#pragma once

#include "engine/calculation.h"
#include "engine/instant.h"
#include "engine/jupiter_moons.h"
#include "engine/observer_settings.h"
#include "engine/sky_bodies.h"
#include "engine/time_base.h"

namespace orr {

struct Sky {
    ObserverSettings observer;  // the place, and the date and hour as entered
    Instant instant;            // the moment the bodies are for
    SkyBodies bodies;           // as the theory that answered gave them
    double localSiderealTime = 0;  // hours, for the observer's entered hour and longitude
    JupiterMoons jupiterMoons;

    // The program's own Julian Day: local mean time of the observer.
    double julianDay() const { return instant.julianDayLocalMean(observer.eastLongitude()); }
    // The theory that gave the numbers (the faithful one where the theory
    // asked for does not reach the instant).
    Theory theory() const { return bodies.theory.used; }
};

// What a sky is asked to hold: everything (the Moon, the constellations and
// the day's events of every body), or the Sun and the rows alone; and
// whether the day's rising, transit and setting are searched (a table that
// shows none of their fields skips the search; every other field is the same).
struct SkyRequest {
    CalculationScope scope = CalculationScope::complete;
    bool dayEvents = true;
};

// With the theory where it reaches the instant.
Sky skyAt(const Instant& instant, const ObserverSettings& place, Theory theory, SkyRequest request = {});

// The sky of the observer's date and hour.
inline Sky skyOfObserver(const ObserverSettings& observer, Theory theory = Theory::faithful) {
    return skyAt(instantOf(observer), observer, theory);
}

}  // namespace orr
