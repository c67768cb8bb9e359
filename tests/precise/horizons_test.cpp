// The planets' apparent places against JPL Horizons (tests/data/
// horizons_apparent.txt, remade by tools/make_horizons_fixture.py), and the
// planets' Chebyshev segments against the full series they are fitted to.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "engine/precise/apparent_place.h"
#include "engine/precise/planet_series.h"
#include "precise_fixture.h"

namespace orr::precise {
namespace {

// Two separate checks share only the arcsecond unit. The first turns each tabulated day into a
// moment, feeds it with the Earth's state and the frame of date to apparentOfDate, and measures
// the angle to the tabulated direction. The second needs no table: it compares planetState with
// planetFromSeries on days drawn from a fixed seed, so a failure repeats on the next run, then
// asks both for unusable days.
constexpr double pi = 3.14159265358979323846;
constexpr double arcsecond = pi / (180 * 3600);

TEST(HorizonsPlaces, PlanetsWithinAnArcsecond) {
    const std::map<std::string, Source> sources = {{"mars", Source::mars}, {"jupiter", Source::jupiter},
                                                   {"saturn", Source::saturn}, {"uranus", Source::uranus},
                                                   {"neptune", Source::neptune}};
    int places = 0;
    for (const auto& [body, day, ra, dec] : apparentPlaces("horizons_apparent.txt")) {
        // The table's days are universal time, while the planet and the Earth are computed in
        // terrestrial time; the frame takes the whole moment.
        const Moment moment = momentOfUniversalTime(day);
        const Vec3 v = apparentOfDate(sources.at(body), moment.terrestrial, earthAt(moment.terrestrial),
                                      dateFrameAt(moment));
        // Twelve hours make pi radians, so 6 h becomes pi/2; the radius 1 serves because only
        // direction counts.
        const double error = angleBetween(v, fromSpherical(ra * pi / 12, dec * pi / 180, 1)) / arcsecond;
        EXPECT_LT(error, 1.0) << body << " " << day;
        ++places;
    }
    // An unopened table yields an empty list, and the loop would then pass without checking a
    // place.
    EXPECT_GE(places, 20);
}

TEST(PlanetSegments, FollowTheSeriesWithinAMillisecondOfArc) {
    // Each planet's position error seen from its closest approach to the
    // Earth (AU), against 0.001".
    constexpr double closest[planetCount] = {0.55, 0.26, 0.37, 3.9, 7.9, 17.2, 28.8};
    std::mt19937 random(20);
    std::uniform_real_distribution<double> days(2086308.0, 2816788.0);
    for (int planet = 0; planet < planetCount; ++planet) {
        double worst = 0, worstRate = 0;
        for (int k = 0; k < 40; ++k) {
            const double day = days(random);
            const auto p = static_cast<Planet>(planet);
            const PlanetState s = planetState(p, day);
            worst = std::fmax(worst, length(s.position - planetFromSeries(p, day)));
            const double h = 1e-2;
            const Vec3 rate = (1 / (2 * h)) * (planetFromSeries(p, day + h) - planetFromSeries(p, day - h));
            worstRate = std::fmax(worstRate, length(s.velocity - rate) / length(rate));
        }
        // A small offset over distance is an angle in radians: at 0.37 AU, 0.001" allows about
        // 1.8e-9 AU.
        EXPECT_LT(worst / closest[planet] / arcsecond, 0.001) << planet << " " << worst / closest[planet] / arcsecond;
        EXPECT_LT(worstRate, 1e-4) << planet;  // the difference quotient of the series is noisy itself
    }
    // NaN fails every ordered comparison, so a range check must be written to reject it too.
    const double odd[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300};
    for (const double day : odd) {
        EXPECT_TRUE(std::isnan(planetState(Planet::mars, day).position[0])) << day;
        EXPECT_TRUE(std::isnan(planetFromSeries(Planet::mars, day)[0])) << day;
    }
}

}  // namespace
}  // namespace orr::precise
