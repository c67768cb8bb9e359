// The Moon's phases (its elongation in longitude from the Sun at a whole
// quarter of the circle: four times it crosses 0) and its perigees and
// apogees (the extrema of its distance).
#include <array>
#include <cmath>

#include "engine/almanac/almanac_query.h"

namespace orr::almanac {

namespace {
constexpr double phaseStep = 2.5;   // days: four times the elongation turns at most 62° a day
constexpr double distanceStep = 1;  // days: one perigee and one apogee in 27.5 days
constexpr std::array<const char*, 4> phaseNames = {"new", "first-quarter", "full", "last-quarter"};

double elongation(const AlmanacSky& sky, double t) {
    return sky.at(AlmanacBody::moon, t, SkyFrame::ofYear).longitude - sky.at(AlmanacBody::sun, t, SkyFrame::ofYear).longitude;
}
}  // namespace

std::vector<AlmanacEvent> findPhases(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (!query.asks(AlmanacBody::moon)) return events;
    const SearchQuantity quarters{[&](double t) { return 4 * elongation(sky, t); }, phaseStep, true};
    for (double t : findCrossings(quarters, 0, query.span)) {
        const double e = std::remainder(elongation(sky, t), 360.0);
        const long quarter = std::lround(std::fmod(e + 360, 360.0) / 90) % 4;
        events.push_back(eventAt(sky, t, "phase", phaseNames[static_cast<std::size_t>(quarter)], "MOON"));
    }
    return events;
}

std::vector<AlmanacEvent> findLunarDistances(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (!query.asks(AlmanacBody::moon)) return events;
    const SearchQuantity distance{[&](double t) { return sky.at(AlmanacBody::moon, t).distance; }, distanceStep};
    for (const Extremum& e : findExtrema(distance, query.span))
        events.push_back(eventAt(sky, e.julianDayTT, e.maximum ? "apogee" : "perigee", "", "MOON", e.value));
    return events;
}

}  // namespace orr::almanac
