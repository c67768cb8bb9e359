// Rising, transit and setting of the chosen bodies for each local date at the
// place, as the theory's own calculation run gives them for the data pages:
// the dates in local mean time that the span touches, each date's events
// (those of the next date, 24 hours or more, belong to that date) and no
// rising or setting where the date has none (NR, NS).
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/almanac/almanac_query.h"
#include "engine/calendar.h"

namespace orr::almanac {

namespace {
using B = AlmanacBody;
constexpr double maxDates = 1e7;  // dates one search walks at most
constexpr double hoursPerDay = 24;

struct RowOf {
    AlmanacBody body;
    int row;  // in the sky's bodies; −1 the Sun, −2 the Moon
};
constexpr std::array<RowOf, 11> rows = {{{B::sun, -1},
                                         {B::moon, -2},
                                         {B::mercury, orr::body::mercury},
                                         {B::venus, orr::body::venus},
                                         {B::mars, orr::body::mars},
                                         {B::jupiter, orr::body::jupiter},
                                         {B::saturn, orr::body::saturn},
                                         {B::uranus, orr::body::uranus},
                                         {B::neptune, orr::body::neptune},
                                         {B::pluto, orr::body::pluto},
                                         {B::halley, orr::body::halley}}};

const SkyBody& placeOf(const SkyBodies& bodies, int row) {
    if (row == -1) return bodies.sun;
    if (row == -2) return bodies.moon;
    return bodies.row(row);
}

ObserverSettings observerOn(double localMidnight, const AlmanacPlace& place) {
    const CalendarDate date = dateFromJulianDay(localMidnight);
    ObserverSettings o;
    o.year = date.year, o.month = date.month, o.day = std::floor(date.day), o.hour = 0;
    o.latitude = place.latitude;
    o.longitude = std::fabs(place.eastLongitude);
    o.hemisphereSign = place.eastLongitude < 0 ? -1 : 1;
    return o;
}

void addDate(double localMidnight, const AlmanacQuery& query, const AlmanacSky& sky,
             std::vector<AlmanacEvent>& events) {
    const AlmanacPlace place = *query.place;
    const ObserverSettings observer = observerOn(localMidnight, place);
    const TheoryRun run = runTheory(sky.theory(), instantOf(observer), observer, CalculationScope::complete);
    const double midnightUT = localMidnight - place.eastLongitude / 360;
    for (const RowOf& r : rows) {
        if (!query.asks(r.body)) continue;
        const DayEvents& p = placeOf(run.bodies, r.row).events;
        const bool crosses = p.crossing.flag == RiseFlag::risesAndSets;
        const std::array<std::pair<const char*, double>, 3> times = {
            {{"rise", crosses ? p.rise : hoursPerDay}, {"transit", p.transit}, {"set", crosses ? p.set : hoursPerDay}}};
        for (const auto& [kind, hours] : times) {
            if (!(hours >= 0 && hours < hoursPerDay)) continue;
            const double ut = midnightUT + hours / hoursPerDay;
            const double tt = Instant::fromUT(ut).julianDayTT();
            if (tt >= query.span.firstJulianDayTT && tt <= query.span.lastJulianDayTT)
                events.push_back(eventAt(sky, tt, kind, "", bodiesText(r.body)));
        }
    }
}
}  // namespace

std::vector<AlmanacEvent> findRiseSet(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    if (!query.place) return events;
    const double shift = query.place->eastLongitude / 360;
    const double first = Instant::fromTT(query.span.firstJulianDayTT).julianDayUT() + shift;
    const double last = Instant::fromTT(query.span.lastJulianDayTT).julianDayUT() + shift;
    if (!std::isfinite(first) || !std::isfinite(last) || !(last >= first)) return events;
    const double firstMidnight = std::floor(first - 0.5) + 0.5;
    const double dates = std::floor(last - firstMidnight) + 1;
    if (!(dates <= maxDates)) throw std::length_error("span too long for the day's events");
    for (long long k = 0; k < static_cast<long long>(dates); ++k)
        addDate(firstMidnight + static_cast<double>(k), query, sky, events);
    return events;
}

}  // namespace orr::almanac
