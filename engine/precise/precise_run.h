// The precise theory's part of a calculation run: over the sky's bodies whose
// mean orbits the faithful theory has just given for the same moment, it
// writes the apparent places, longitudes, distances, elongations,
// constellations, the Moon's phase and the times of rising, transit and
// setting. The orbital elements
// stay the faithful mean ones; the dots of the solar-system view move to the
// true heliocentric longitudes on those ellipses.
#pragma once

#include "engine/sky_bodies.h"
#include "engine/precise/event_search.h"

namespace orr::precise {

enum class PreciseScope {
    sunAndRows,  // the Sun, the planets, Pluto and the comet
    everything   // and the constellations and the Moon
};

// Fills `bodies` for the moment `julianDay` (local mean time) and the
// observer, with the events of the local date that contains the moment;
// sets bodies.theory. Outside the span the series reach, the table keeps the
// faithful values and theory.outOfRange says so. Without `dayEvents` the
// events are not searched: their times are NaN, the rest is as with them.
void applyPreciseTheory(SkyBodies& bodies, double julianDay, const Observer& observer, PreciseScope scope,
                        bool dayEvents = true);

// Does the precise theory reach this moment (local mean time)?
bool preciseReaches(double julianDay, double eastLongitude);

// Local apparent sidereal time in hours (0 … 24) at a Julian Day counted in
// local mean time, at an east longitude in degrees.
double preciseLocalSiderealTime(double julianDay, double eastLongitude);

}  // namespace orr::precise
