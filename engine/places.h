// The values the steps of a theory hand on to each other and to the run:
// places in the sky and the day's events. The run alone gathers them into
// the sky's bodies (engine/sky_bodies.h).
#pragma once

namespace orr {

// Whether a body crosses the horizon on the day.
enum class RiseFlag { risesAndSets, neverRises, neverSets };

// A heliocentric place, ecliptic of date.
struct HelioPlace {
    double longitude = 0;  // l, degrees
    double latitude = 0;   // b, degrees
    double radius = 0;     // r, AU
};

struct EquatorialPlace {
    double rightAscension = 0;  // hours, 0 <= α < 24
    double declination = 0;     // degrees
};

// Where a body's path meets the horizon.
struct HorizonCrossing {
    double horizonCosine = 0;  // q, the cosine of the hour angle at the horizon
    RiseFlag flag = RiseFlag::risesAndSets;
    double semiDiurnalArc = 0;  // H, hours: 0 when |q| > 1, 6 when q = 0
};

// The day's rising, transit and setting, hours after midnight (0 or more).
struct DayEvents {
    HorizonCrossing crossing;
    double rise = 0, transit = 0, set = 0;
};

}  // namespace orr
