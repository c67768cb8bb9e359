// The eclipses as almanac events, for the kinds "lunar-eclipses" and
// "solar-eclipses": the eclipsed body, the type as the detail, the umbral
// magnitude (lunar) or the magnitude at greatest eclipse (solar) as the
// value. They stand on the precise theory's places: the faithful theory has
// no distance of the Moon to size a shadow with, and finds none.
#include <optional>
#include <string>

#include "engine/almanac/almanac_query.h"
#include "engine/almanac/lunar_eclipse.h"
#include "engine/almanac/solar_eclipse.h"

namespace orr::almanac {

namespace {
std::optional<precise::Observer> observerOf(const AlmanacQuery& query) {
    if (!query.place) return std::nullopt;
    return precise::Observer{query.place->latitude, query.place->eastLongitude};
}
}  // namespace

std::vector<AlmanacEvent> findLunarEclipseEvents(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (sky.theory() != Theory::precise || !query.asks(AlmanacBody::moon)) return events;
    for (const LunarEclipse& e : findLunarEclipses(query.span, observerOf(query))) {
        events.push_back(eventAt(sky, e.greatestJulianDayTT, "lunar-eclipse", std::string(nameOf(e.type)),
                                 bodiesText(AlmanacBody::moon), e.details.umbralMagnitude));
        events.back().lunar = e.details;
    }
    return events;
}

std::vector<AlmanacEvent> findSolarEclipseEvents(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (sky.theory() != Theory::precise || !(query.asks(AlmanacBody::sun) || query.asks(AlmanacBody::moon)))
        return events;
    for (const SolarEclipse& e : findSolarEclipses(query.span, observerOf(query))) {
        events.push_back(eventAt(sky, e.greatestJulianDayTT, "solar-eclipse", std::string(nameOf(e.type)),
                                 bodiesText(AlmanacBody::sun, AlmanacBody::moon), e.details.magnitude));
        events.back().solar = e.details;
    }
    return events;
}

}  // namespace orr::almanac
