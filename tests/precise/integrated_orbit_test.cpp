// Pluto, Halley's comet, Uranus and Neptune integrated over the span: the
// comet's published perihelion passages, its place when the Earth passed
// through its tail, Pluto against its periodic series where that holds,
// Uranus and Neptune against DE405 (tests/data/de405_outer.txt, remade by
// tools/sample_de405.py), and the edges of the span.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/precise/apparent_place.h"
#include "engine/precise/integrated_orbit.h"
#include "engine/precise/pluto_series.h"

namespace orr::precise {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double arcsecond = pi / (180 * 3600);

TEST(HalleyIntegrated, PerihelionPassagesWithinThreeDaysOfThePublishedOnes) {
    struct Passage {
        const char* date;
        double julianDay;  // 0 h TT of the published day
    };
    const Passage passages[] = {{"1759-03-13", 2363592.5}, {"1835-11-16", 2391598.5},
                                {"1910-04-20", 2418781.5}, {"2061-07-28", 2474033.5}};
    for (const Passage& p : passages) {
        const std::vector<double> found = integratedPerihelia(IntegratedBody::halley, p.julianDay - 100, p.julianDay + 100);
        ASSERT_EQ(found.size(), 1u) << p.date;
        EXPECT_NEAR(found[0], p.julianDay + 0.5, 3) << p.date;  // within 3 days of the day's middle
    }
}

TEST(HalleyIntegrated, BesideTheSunWhenTheEarthCrossedItsTail) {
    // 1910 May 19: the comet passed between the Earth and the Sun.
    const Moment moment = momentOfUniversalTime(2418810.5);
    const DateFrame frame = dateFrameAt(moment);
    const EarthState earth = earthAt(moment.terrestrial);
    const Vec3 comet = apparentOfDate(Source::halley, moment.terrestrial, earth, frame);
    const Vec3 sun = apparentOfDate(Source::sun, moment.terrestrial, earth, frame);
    EXPECT_LT(angleBetween(comet, sun) * 180 / pi, 5);
    EXPECT_LT(length(comet), 0.2);  // AU: it came within 0.15 AU
}

TEST(PlutoIntegrated, FollowsItsSeriesWhereTheSeriesHolds) {
    // The series (0.5" there) from 1885 to 2099; the integration starts
    // from its place at J2000 alone.
    double worst = 0;
    for (double day = plutoSeriesFirstDay; day < plutoSeriesEndDay; day += 1461.3)
        worst = std::fmax(worst, angleBetween(integratedState(IntegratedBody::pluto, day).position,
                                              plutoHeliocentric(day)));
    EXPECT_LT(worst / arcsecond, 10);
}

TEST(OuterPlanetsIntegrated, FollowDe405WhereItHolds) {
    // Seen from the Sun, every two years from 1960 to 2060: the fitted
    // states and the force together (the Sun's wobble about the inner
    // planets, left out, is some 0.05" of it).
    const std::map<std::string, IntegratedBody> bodies = {{"uranus", IntegratedBody::uranus},
                                                          {"neptune", IntegratedBody::neptune}};
    std::map<std::string, double> worst;
    std::ifstream in(std::string(ORRAMUND_SOURCE_DIR) + "/tests/data/de405_outer.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string body;
        double day;
        Vec3 position;
        fields >> body >> day >> position[0] >> position[1] >> position[2];
        const Vec3 integrated = integratedState(bodies.at(body), day).position;
        worst[body] = std::fmax(worst[body], angleBetween(integrated, position) / arcsecond);
    }
    ASSERT_EQ(worst.size(), 2u);
    for (const auto& [body, angle] : worst) EXPECT_LT(angle, 0.2) << body;
}

TEST(IntegratedOrbits, HoldTheWholeSpanAndNothingBeyond) {
    for (const IntegratedBody body :
         {IntegratedBody::pluto, IntegratedBody::halley, IntegratedBody::uranus, IntegratedBody::neptune}) {
        // The span's edges, and the integrations' own ends a month beyond them,
        // each asked twice (the second ask finds the end already integrated).
        const double edges[] = {preciseFirstDay, preciseEndDay - 1e-6, preciseFirstDay - 31, preciseEndDay + 31,
                                preciseFirstDay - 31, preciseEndDay + 31};
        for (const double day : edges) {
            const PlanetState s = integratedState(body, day);
            EXPECT_TRUE(std::isfinite(s.position[0]) && length(s.position) > 0.5) << day;
        }
        const double outside[] = {preciseFirstDay - 400, preciseEndDay + 400, NAN, INFINITY, -INFINITY};
        for (const double day : outside)
            EXPECT_TRUE(std::isnan(integratedState(body, day).position[0])) << day;
    }
}

}  // namespace
}  // namespace orr::precise
