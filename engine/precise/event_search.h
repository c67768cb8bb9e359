// Rising, transit and setting on one local date, found on the moving body by
// the search engine: the body's height above its horizon and its hour angle
// over the date and the next, every crossing refined to 1 ms.
#pragma once

#include "engine/body_table.h"
#include "engine/precise/moving_sky.h"

namespace orr::precise {

// Which point of the body touches which horizon.
enum class Horizon {
    sunUpperLimb,   // −34′ refraction, less the Sun's semi-diameter, plus the horizontal parallax
    moonUpperLimb,  // −34′ refraction, less the semi-diameter, plus the horizontal parallax
    centre          // −34′ plus the horizontal parallax for the planets, Pluto and the comet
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
// counted in local mean time). A rising or setting the date lacks is taken
// from the next date (24 hours or more); where the next date lacks it too,
// or the body stays above or below its horizon all the date, the flag says
// so ("NS" when no setting is found, "NR" when no rising is, by the height
// at midday when neither is), and rising and setting hold the transit's
// time, as the pages show no time for them. The transit is the date's first
// (or the next date's). The answer follows from the sky's span, the body,
// its horizon, the place and the date alone; it is kept (per thread) for the
// next moment of the same date.
DateEvents eventsOfDate(const MovingSky& sky, Source source, Horizon horizon, const Observer& observer,
                       double localMidnight);

}  // namespace orr::precise
