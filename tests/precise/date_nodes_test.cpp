// The interpolated frame of date, Earth and Moon against their direct
// computation: the frame and the Earth within 5 microarcseconds, the Moon
// within 0.0001", at random instants over the span (segment edges among
// them), and straight through where segments are not used.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/precise/date_nodes.h"
#include "engine/precise/apparent_place.h"

namespace orr::precise {
namespace {

constexpr double microarcsecond = 3.14159265358979323846 / (180 * 3600) * 1e-6;

double angleBetween(const Vec3& a, const Vec3& b) {
    const Vec3 c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(length(c), dot(a, b));
}

TEST(DateNodes, FollowTheDirectFrameAndEarth) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> days(preciseFirstDay, preciseEndDay), unit(-1, 1);
    double worstTurn = 0, worstGap = 0, worstEarth = 0, worstVelocity = 0;
    for (int k = 0; k < 300; ++k) {
        const double day = days(random);
        const DateFrame direct = dateFrameAt({day, day}), nodes = interpolatedFrame(day);
        const Vec3 v = {unit(random), unit(random), unit(random)};
        worstTurn = std::fmax(worstTurn, angleBetween(direct.toTrueEquator * v, nodes.toTrueEquator * v));
        worstTurn = std::fmax(worstTurn, angleBetween(direct.toMeanEcliptic * v, nodes.toMeanEcliptic * v));
        worstTurn = std::fmax(worstTurn, std::fabs(direct.trueObliquity - nodes.trueObliquity));
        worstGap = std::fmax(worstGap, std::fabs(std::remainder(direct.originsGap - nodes.originsGap, 2 * M_PI)));
        const EarthState e = earthAt(day), n = interpolatedEarth(day);
        worstEarth = std::fmax(worstEarth, length(e.position - n.position));
        worstVelocity = std::fmax(worstVelocity, length(e.velocity - n.velocity));
    }
    EXPECT_LT(worstTurn / microarcsecond, 5);
    EXPECT_LT(worstGap / microarcsecond, 5);
    EXPECT_LT(worstEarth, 2.4e-11);     // 5 microarcseconds of the Sun's place
    EXPECT_LT(worstVelocity, 1e-11);  // 6e-14 of the aberration's 1e-4
}

TEST(DateNodes, TheMoonFollowsItsSeries) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> days(preciseFirstDay, preciseEndDay);
    double worst = 0, worstRate = 0;
    for (int k = 0; k < 300; ++k) {
        // Every tenth instant on a segment's first day or just before its end.
        const double day = k % 10 == 0 ? 2451545.0 + 8 * std::floor(k * 917.3) + (k % 20 == 0 ? 0 : 8 - 1e-9) : days(random);
        const PositionVelocity direct = moonGeocentric(day), segments = moonFromSegments(day);
        worst = std::fmax(worst, angleBetween(direct.position, segments.position));
        worstRate = std::fmax(worstRate, length(direct.velocity - segments.velocity) / length(direct.velocity));
    }
    EXPECT_LT(worst / (1000 * microarcsecond), 0.1);
    EXPECT_LT(worstRate, 1e-5);  // eraMoon98's velocity is its own short series, not its position's rate
}

TEST(DateNodes, DaysBeyondTheNodesAreComputedDirectly) {
    for (const double day : {1e9, -1e9}) {
        EXPECT_EQ(interpolatedEarth(day).position, earthAt(day).position);
        EXPECT_EQ(moonFromSegments(day).position, moonGeocentric(day).position);
    }
    EXPECT_TRUE(std::isnan(interpolatedEarth(NAN).position[0]));
    EXPECT_TRUE(std::isnan(interpolatedFrame(NAN).trueObliquity));
    EXPECT_TRUE(std::isnan(moonFromSegments(NAN).position[0]));
    EXPECT_TRUE(std::isnan(moonFromSegments(INFINITY).position[0]));
}

}  // namespace
}  // namespace orr::precise
