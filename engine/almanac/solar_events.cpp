// The equinoxes and solstices (the Sun's apparent longitude at a whole
// quarter: four times it crosses 0) and the Sun's twilights at the place
// (its centre 6, 12 and 18 degrees below the true horizon).
#include <array>
#include <cmath>

#include "engine/almanac/sky_height.h"

namespace orr::almanac {

namespace {
constexpr double seasonStep = 10;         // days: four times the Sun's longitude turns 4° a day
constexpr double twilightStep = 1.0 / 24;  // days: the Sun's height turns twice a day
constexpr std::array<const char*, 4> seasonNames = {"march-equinox", "june-solstice", "september-equinox",
                                                    "december-solstice"};
struct Twilight {
    double depth;  // degrees below the horizon
    const char* name;
};
constexpr std::array<Twilight, 3> twilights = {{{-6, "civil"}, {-12, "nautical"}, {-18, "astronomical"}}};
}  // namespace

std::vector<AlmanacEvent> findSeasons(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (!query.asks(AlmanacBody::sun)) return events;
    auto longitude = [&](double t) { return sky.at(AlmanacBody::sun, t).longitude; };
    const SearchQuantity quarters{[&](double t) { return 4 * longitude(t); }, seasonStep, true};
    for (double t : findCrossings(quarters, 0, query.span)) {
        const long quarter = std::lround(std::fmod(std::fmod(longitude(t), 360.0) + 360, 360.0) / 90) % 4;
        events.push_back(eventAt(sky, t, "season", seasonNames[static_cast<std::size_t>(quarter)], "SUN"));
    }
    return events;
}

std::vector<AlmanacEvent> findTwilight(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (!query.place || !query.asks(AlmanacBody::sun)) return events;
    const AlmanacPlace place = *query.place;
    auto height = [&](double t) { return heightOf(sky, AlmanacBody::sun, place, t); };
    const SearchQuantity sunHeight{height, twilightStep};
    for (const Twilight& twilight : twilights) {
        for (double t : findCrossings(sunHeight, twilight.depth, query.span)) {
            const bool morning = height(t + searchTolerance) >= height(t - searchTolerance);
            events.push_back(eventAt(sky, t, "twilight", std::string(twilight.name) + (morning ? "-begin" : "-end"), "SUN"));
        }
    }
    return events;
}

}  // namespace orr::almanac
