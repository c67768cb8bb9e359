// The Moon's rise, transit and set: four evaluations of the Moon, the later
// three at the estimated moments of the events.
#include "engine/calendar.h"
#include "engine/moon.h"
#include "engine/rise_set.h"
#include "engine/sidereal_time.h"

namespace orr {

namespace {
constexpr double hoursPerCentury = hoursPerDay * daysPerCentury;

struct MoonEvent {
    double time = 0;  // hours after midnight
    HorizonCrossing crossing;
};

// The event of `multiplier` (−1, 0, +1) from the Moon's place of one pass.
MoonEvent moonEvent(const EquatorialPlace& place, double latitude, double theta0, double multiplier,
                    ErrorLog& log) {
    MoonEvent event;
    event.crossing = horizonCrossing(horizonCosine(moonHorizonSine, place.declination, latitude), log);
    event.time = eventTime(place.rightAscension, theta0, multiplier, event.crossing.semiDiurnalArc);
    return event;
}
}  // namespace

LunarDay computeMoonDay(double julianCenturies, const SolarOrbit& sun, double latitude, ErrorLog& log) {
    const double t0 = julianCenturies;
    const double theta0 = moonSiderealTimeAtMidnight(t0);
    LunarDay day;
    day.selected = computeMoon(t0, sun, log);
    day.phase = phaseOf(day.selected, sun);
    double estimate = moonEvent(day.selected.equatorial, latitude, theta0, eventMultipliers[0], log).time;

    std::array<double, 3> times{};
    MoonEvent event;
    for (std::size_t k = 0; k < times.size(); ++k) {
        day.lastPass = computeMoon(t0 + estimate / hoursPerCentury, sun, log);
        const EquatorialPlace& place = day.lastPass.equatorial;
        event = moonEvent(place, latitude, theta0, eventMultipliers[k], log);
        times[k] = event.time;
        if (k + 1 < times.size())
            estimate = moonEvent(place, latitude, theta0, eventMultipliers[k + 1], log).time;
    }
    day.events = {event.crossing, times[0], times[1], times[2]};
    return day;
}

}  // namespace orr
