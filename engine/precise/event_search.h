// Rising, transit and setting on one local date, found on the moving body:
// each event is iterated on the body's place at the estimated instant until
// it settles, and a search in steps across the date takes over where the
// body's hour angle at the horizon does not exist all the way (near the
// circumpolar limit).
#pragma once

#include "engine/body_table.h"
#include "engine/precise/moving_sky.h"

namespace orr::precise {

// Which point of the body touches which horizon.
enum class Horizon {
    sunUpperLimb,   // −34′ refraction, less the Sun's semi-diameter
    moonUpperLimb,  // −34′ refraction, less the semi-diameter, plus the horizontal parallax
    centre          // −34′ for the planets, Pluto and the comet
};

// The altitude (radians) at which a body on this horizon rises, at a distance in AU.
double horizonAltitude(Horizon horizon, double distance);

struct Observer {
    double latitude = 0;       // degrees, north positive
    double eastLongitude = 0;  // degrees
};

struct DateEvents {
    double rise = 0, transit = 0, set = 0;  // hours of local mean time from the date's midnight
    RiseFlag flag = RiseFlag::risesAndSets;
};

// The span of UT1 days around a date that the events may use: from a
// quarter day before its start to the end of the next date.
struct EventSpan {
    double first, last;
};
EventSpan eventSpan(double localMidnight, double eastLongitude);

// The events of the local date that starts at `localMidnight` (a Julian Day
// counted in local mean time). An event that the date lacks while the body
// still crosses the horizon is taken from the next date (24 hours or more);
// a body that stays above or below the horizon all the date gets "NS" or
// "NR", and all three times are its transit.
DateEvents eventsOfDate(const MovingSky& sky, Source source, Horizon horizon, const Observer& observer,
                       double localMidnight);

}  // namespace orr::precise
