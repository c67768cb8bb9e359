// The moving sky of the events' search against the full theory, and the
// events of a date the same whichever moment of the date asks and in
// whatever order dates and places are asked.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/calendar.h"
#include "engine/precise/date_nodes.h"
#include "engine/precise/event_search.h"
#include "engine/precise/moving_sky.h"
#include "engine/precise/precise_theory.h"
#include "observer_at.h"

namespace orr::precise {
namespace {

constexpr double arcsecond = 3.14159265358979323846 / (180 * 3600);

double angleBetween(const Vec3& a, const Vec3& b) {
    const Vec3 c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(length(c), dot(a, b));
}

// Every body over the spans of random dates of 1950 to 2050 (where Pluto
// and the comet are integrated quickly), and of the days Venus (2016-06-06)
// and Uranus (2029-05-24) passed behind the Sun, where the light's
// deflection changes fastest: within 0.001" of apparentOfDate with the
// frame and the Earth computed directly.
TEST(MovingSky, FollowsTheFullTheoryOverItsSpan) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> days(2433282.5, 2469807.5);
    std::vector<double> dates = {2457545.5, 2462291.5};
    for (int k = 0; k < 20; ++k) dates.push_back(std::floor(days(random)) + 0.5);
    for (const double midnight : dates) {
        const EventSpan span = eventSpan(midnight, 0);
        const MovingSky sky(span.first, span.last);
        for (std::size_t s = 0; s < MovingSky::sources; ++s)
            for (int j = 0; j <= 12; ++j) {
                const double t = span.first + (span.last - span.first) * j / 12.3;
                const Moment m = momentOfUniversalTime(t);
                const auto source = static_cast<Source>(s);
                const Vec3 full = apparentOfDate(source, m.terrestrial, earthAt(m.terrestrial), dateFrameAt(m));
                EXPECT_LT(angleBetween(sky.apparent(source, t), full) / arcsecond, 0.001) << s << " at " << t;
                EXPECT_NEAR(length(sky.apparent(source, t)), length(full), 1e-9 * length(full)) << s;
            }
    }
}

std::vector<double> eventTimes(const ObserverSettings& o) {
    EngineState state;
    state.instant = instantOf(o);
    state.theory = Theory::precise;
    runCalculation(state, o, CalculationScope::complete);
    std::vector<double> times;
    const auto add = [&](const SkyPlace& p) {
        for (const double t : {p.riseTime, p.transitTime, p.setTime}) times.push_back(t);
    };
    add(state.bodies.sun);
    add(state.bodies.moon);
    for (int row = body::firstRow; row <= body::lastRow; ++row)
        if (row != body::earth) add(state.bodies.rows[static_cast<std::size_t>(row)]);
    return times;
}

// The hours of one date give its events alike; two places, two dates and
// the hours asked in turn, then in the reverse order, give the same again.
TEST(MovingSky, EveryMomentOfADateFindsTheSameEvents) {
    struct Place {
        double latitude, eastLongitude;
    };
    const Place places[] = {{50, 15}, {68.5, -20}};
    std::vector<ObserverSettings> asked;
    for (const Place& p : places)
        for (const double day : {17.0, 18.0})
            for (const double hour : {0.0, 5.5, 13.25, 23.9})
                asked.push_back(observerAt(2021, 6, day, hour, p.latitude, p.eastLongitude));
    std::vector<std::vector<double>> forward, backward(asked.size());
    for (const ObserverSettings& o : asked) forward.push_back(eventTimes(o));
    for (std::size_t k = asked.size(); k-- > 0;) backward[k] = eventTimes(asked[k]);
    for (std::size_t k = 0; k < asked.size(); ++k) {
        EXPECT_EQ(forward[k], backward[k]) << k;
        EXPECT_EQ(forward[k], forward[k - k % 4]) << k;  // the first hour of the same date and place
    }
    EXPECT_NE(forward[0], forward[4]);  // another date
    EXPECT_NE(forward[0], forward[8]);  // another place
}

}  // namespace
}  // namespace orr::precise
