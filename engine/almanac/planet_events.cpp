// The planets' own events: oppositions (the longitude from the Sun at 180),
// greatest elongations (the largest angle from the Sun of Mercury and
// Venus), stations (the extrema of the geocentric longitude: the motion
// turns retrograde at a maximum, direct at a minimum) and perihelia and
// aphelia (the extrema of the distance from the Sun).
#include <array>
#include <cmath>

#include "engine/almanac/almanac_query.h"

namespace orr::almanac {

namespace {
using B = AlmanacBody;

// A body and the sampling step (days) its quantity needs.
struct Stepped {
    AlmanacBody body;
    double step;
};

// The longitude from the Sun changes by under 1.2° a day for Mars and beyond.
constexpr std::array<Stepped, 6> outer = {
    {{B::mars, 10}, {B::jupiter, 10}, {B::saturn, 10}, {B::uranus, 10}, {B::neptune, 10}, {B::pluto, 10}}};
// The inner planets swing from the Sun and back in 116 (Mercury) and 584 days.
constexpr std::array<Stepped, 2> inner = {{{B::mercury, 2}, {B::venus, 5}}};
// Retrograde loops: Mercury's stations are three weeks apart, the others' longer.
constexpr std::array<Stepped, 8> stationSteps = {{{B::mercury, 2},
                                                  {B::venus, 4},
                                                  {B::mars, 5},
                                                  {B::jupiter, 10},
                                                  {B::saturn, 10},
                                                  {B::uranus, 10},
                                                  {B::neptune, 10},
                                                  {B::pluto, 10}}};
// One perihelion and one aphelion an orbit; the steps are short of a quarter of it.
constexpr std::array<Stepped, 10> orbitSteps = {{{B::mercury, 3},
                                                 {B::venus, 10},
                                                 {B::earth, 10},
                                                 {B::mars, 20},
                                                 {B::jupiter, 60},
                                                 {B::saturn, 60},
                                                 {B::uranus, 60},
                                                 {B::neptune, 60},
                                                 {B::pluto, 60},
                                                 {B::halley, 20}}};

double fromSun(const AlmanacSky& sky, AlmanacBody body, double t) {
    return sky.at(body, t, SkyFrame::ofYear).longitude - sky.at(B::sun, t, SkyFrame::ofYear).longitude;
}
}  // namespace

std::vector<AlmanacEvent> findOppositions(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    for (const Stepped& s : outer) {
        if (!query.asks(s.body)) continue;
        const SearchQuantity q{[&](double t) { return fromSun(sky, s.body, t); }, s.step, true};
        for (double t : findCrossings(q, 180, query.span))
            events.push_back(eventAt(sky, t, "opposition", "", bodiesText(s.body)));
    }
    return events;
}

std::vector<AlmanacEvent> findElongations(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    for (const Stepped& s : inner) {
        if (!query.asks(s.body)) continue;
        auto angle = [&](double t) {
            return separationDegrees(sky.at(s.body, t, SkyFrame::ofYear), sky.at(B::sun, t, SkyFrame::ofYear));
        };
        for (const Extremum& e : findExtrema({angle, s.step}, query.span)) {
            if (!e.maximum) continue;
            const bool east = std::remainder(fromSun(sky, s.body, e.julianDayTT), 360.0) > 0;
            events.push_back(eventAt(sky, e.julianDayTT, "greatest-elongation", east ? "east" : "west",
                                     bodiesText(s.body), e.value));
        }
    }
    return events;
}

std::vector<AlmanacEvent> findStations(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    for (const Stepped& s : stationSteps) {
        if (!query.asks(s.body)) continue;
        const SearchQuantity longitude{[&](double t) { return sky.at(s.body, t).longitude; }, s.step, true};
        for (const Extremum& e : findExtrema(longitude, query.span))
            events.push_back(eventAt(sky, e.julianDayTT, "station", e.maximum ? "retrograde" : "direct",
                                     bodiesText(s.body)));
    }
    return events;
}

std::vector<AlmanacEvent> findPerihelia(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    for (const Stepped& s : orbitSteps) {
        if (!query.asks(s.body)) continue;
        const SearchQuantity r{[&](double t) { return sky.heliocentricDistance(s.body, t); }, s.step};
        for (const Extremum& e : findExtrema(r, query.span))
            events.push_back(eventAt(sky, e.julianDayTT, e.maximum ? "aphelion" : "perihelion", "",
                                     bodiesText(s.body), e.value));
    }
    return events;
}

}  // namespace orr::almanac
