// Conjunctions in ecliptic longitude and closest approaches between any two
// of the bodies, and the planets' conjunctions with the Sun: inferior where
// the planet passes between the Earth and the Sun, superior beyond it. The
// Moon's conjunction with the Sun is the new moon, a phase.
#include <array>
#include <cmath>

#include "engine/almanac/almanac_query.h"

namespace orr::almanac {

namespace {
using B = AlmanacBody;
constexpr std::array<AlmanacBody, 11> skyBodies = {B::sun,    B::moon,   B::mercury, B::venus,  B::mars,  B::jupiter,
                                                   B::saturn, B::uranus, B::neptune, B::pluto,  B::halley};
constexpr double moonStep = 1;    // days: the Moon gains on any body by under 16° a day
constexpr double planetStep = 2;  // days: Mercury gains on the others by under 3° a day
constexpr double sunStep = 2;

// Two named bodies give their pair; one named body gives its pairs with every other.
bool pairAsked(const AlmanacQuery& query, AlmanacBody a, AlmanacBody b) {
    if (query.bodies.size() == 1) return query.asks(a) || query.asks(b);
    return query.asks(a) && query.asks(b);
}

bool kept(const AlmanacQuery& query, double separation) { return !query.within || separation <= *query.within; }

void addSolarConjunctions(AlmanacBody planet, const AlmanacQuery& query, const AlmanacSky& sky,
                          std::vector<AlmanacEvent>& events) {
    auto gap = [&](double t) { return sky.at(planet, t, SkyFrame::ofYear).longitude - sky.at(B::sun, t, SkyFrame::ofYear).longitude; };
    for (double t : findCrossings({gap, sunStep, true}, 0, query.span)) {
        const SkyPoint p = sky.at(planet, t, SkyFrame::ofYear), s = sky.at(B::sun, t, SkyFrame::ofYear);
        const double separation = separationDegrees(p, s);
        if (!kept(query, separation)) continue;
        const bool inferior = p.distance < s.distance;
        events.push_back(eventAt(sky, t, inferior ? "inferior-conjunction" : "superior-conjunction", "",
                                 bodiesText(planet), separation));
    }
}

void addPair(AlmanacBody a, AlmanacBody b, const AlmanacQuery& query, const AlmanacSky& sky,
             std::vector<AlmanacEvent>& events) {
    const double step = a == B::moon || b == B::moon ? moonStep : planetStep;
    auto gap = [&](double t) { return sky.at(a, t, SkyFrame::ofYear).longitude - sky.at(b, t, SkyFrame::ofYear).longitude; };
    auto separation = [&](double t) { return separationDegrees(sky.at(a, t, SkyFrame::ofYear), sky.at(b, t, SkyFrame::ofYear)); };
    for (double t : findCrossings({gap, step, true}, 0, query.span)) {
        const double s = separation(t);
        if (kept(query, s)) events.push_back(eventAt(sky, t, "conjunction", "", bodiesText(a, b), s));
    }
    for (const Extremum& e : findExtrema({separation, step}, query.span)) {
        if (!e.maximum && kept(query, e.value))
            events.push_back(eventAt(sky, e.julianDayTT, "conjunction", "closest-approach", bodiesText(a, b), e.value));
    }
}
}  // namespace

std::vector<AlmanacEvent> findConjunctions(const AlmanacQuery& query, const AlmanacSky& sky) {
    std::vector<AlmanacEvent> events;
    for (std::size_t i = 0; i < skyBodies.size(); ++i) {
        for (std::size_t j = i + 1; j < skyBodies.size(); ++j) {
            const AlmanacBody a = skyBodies[i], b = skyBodies[j];
            if (a == B::sun && b == B::moon) continue;  // the new moon
            if (a == B::sun) {
                if (!query.asks(b)) continue;  // the planet's own event, the Sun unnamed
                addSolarConjunctions(b, query, sky, events);
            } else if (pairAsked(query, a, b)) {
                addPair(a, b, query, sky, events);
            }
        }
    }
    return events;
}

}  // namespace orr::almanac
