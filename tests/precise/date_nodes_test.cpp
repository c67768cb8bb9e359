// The frame of date and the Earth from quarter-day nodes against their
// direct computation: within 5 microarcseconds at random
// instants over the span, and straight through where nodes are not used.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/precise/date_nodes.h"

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

TEST(DateNodes, DaysBeyondTheNodesAreComputedDirectly) {
    for (const double day : {1e9, -1e9}) {
        EXPECT_EQ(interpolatedEarth(day).position, earthAt(day).position);
    }
    EXPECT_TRUE(std::isnan(interpolatedEarth(NAN).position[0]));
    EXPECT_TRUE(std::isnan(interpolatedFrame(NAN).trueObliquity));
}

}  // namespace
}  // namespace orr::precise
