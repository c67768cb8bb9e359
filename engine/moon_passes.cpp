// The Moon's rise, transit and set: four evaluations of the Moon, the later
// three at the estimated moments of the events.
#include "engine/moon.h"
#include "engine/rise_set.h"

namespace orr {

namespace {
constexpr double hoursPerCentury = 876600;  // 24 · 36525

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

void computeMoonWithRiseSet(MoonRecord& moon, double julianCenturies, const SunRecord& sun, double latitude,
                            ErrorLog& log) {
    const double t0 = julianCenturies;
    const double theta0 = moonSiderealTimeAtMidnight(t0);
    EquatorialPlace place = computeMoon(1, moon, t0, sun, log);
    double estimate = moonEvent(place, latitude, theta0, eventMultipliers[0], log).time;

    std::array<double, 3> times{};
    MoonEvent event;
    for (std::size_t k = 0; k < times.size(); ++k) {
        place = computeMoon(static_cast<int>(k) + 2, moon, t0 + estimate / hoursPerCentury, sun, log);
        event = moonEvent(place, latitude, theta0, eventMultipliers[k], log);
        times[k] = event.time;
        if (k + 1 < times.size())
            estimate = moonEvent(place, latitude, theta0, eventMultipliers[k + 1], log).time;
    }
    moon.horizonCosine = event.crossing.horizonCosine;
    moon.riseFlag = event.crossing.flag;
    storeEventTimes(moon, times[0], times[1], times[2]);
}

}  // namespace orr
