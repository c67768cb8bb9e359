// The angle helpers: fractions, minutes, inverse functions, directions, the
// hour of day and the range loops, including inputs that would make a plain
// loop run forever.
#include "engine/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;
constexpr double inf = std::numeric_limits<double>::infinity();
// std::nan is an ordinary run-time call here, so this one is const while inf can be constexpr.
const double nan = std::nan("");

TEST(Angles, FractionsAndMinutesKeepTheSign) {
    struct Case { double x, frac, minutes; };
    // Minutes are cut off, not rounded: 0.9999 × 60 = 59.994 gives 59, and 0.99999 still gives 59,
    // so a display can never read 60. Both results carry the sign of x: -370.5 leaves -0.5, hence
    // -30.
    const Case cases[] = {
        {-370.5, -0.5, -30}, {5.9999, 0.9999, 59}, {-0.5, -0.5, -30}, {5.99999, 0.99999, 59},
        {12.25, 0.25, 15}, {0, 0, 0}, {-7, 0, 0},
    };
    for (const Case& c : cases) {
        expectNear(fracPart(c.x), c.frac, 1e-9, "fracPart " + std::to_string(c.x));
        EXPECT_EQ(minutePart(c.x), c.minutes) << c.x;
    }
}

TEST(Angles, DirectionByQuadrantAndOnTheAxes) {
    struct Case { double y, x, want; };
    // The arguments come as y, then x, as with atan2. The signed zeros matter: atan2(-0.0, -1) is
    // -180° and must still end at 180. With -1e-300 the angle is so slightly negative that adding
    // 360 rounds to exactly 360, which has to become 0. The point (0, 0) has no direction and is
    // fixed at 0.
    const Case cases[] = {
        {1, 1, 45}, {1, -1, 135}, {-1, -1, 225}, {-1, 1, 315}, {0, -1, 180}, {-0.0, -1, 180},
        {0, 1, 0}, {-0.0, 1, 0}, {1, 0, 90}, {-1, 0, 270}, {0, 0, 0}, {-1e-300, 1, 0},
    };
    for (const Case& c : cases) {
        double angle = directionAngle(c.y, c.x);
        expectNear(angle, c.want, 1e-12, "directionAngle(" + std::to_string(c.y) + ", " + std::to_string(c.x) + ")");
        EXPECT_TRUE(angle >= 0 && angle < 360);
        // -0.0 >= 0 holds, so the range check above would let a negative zero through; only
        // signbit tells it apart.
        EXPECT_FALSE(std::signbit(angle));
    }
}

TEST(Angles, InverseFunctionsInDegrees) {
    ErrorLog log;
    EXPECT_EQ(asinDeg(1, log), 90);
    EXPECT_EQ(asinDeg(-1, log), -90);
    EXPECT_EQ(acosDeg(0, log), 90);
    EXPECT_EQ(acosDeg(-1, log), 180);
    expectNear(asinDeg(0.5, log), 30, 1e-12, "asin 0.5");
    expectNear(acosDeg(-0.5, log), 120, 1e-12, "acos -0.5");
    // One log served all six calls, so arguments from -1 to 1, ends included, must leave it empty.
    EXPECT_FALSE(log.first);
}

TEST(Angles, ArgumentBeyondOneReportsErrorFiveAndGoesOnClamped) {
    ErrorLog log;
    EXPECT_EQ(asinDeg(1.5, log), 90);
    EXPECT_EQ(log.first, errnum::illegalFunctionCall);
    // A fresh log, so that an error found below can only come from acosDeg and not from the
    // asinDeg call above.
    ErrorLog other;
    EXPECT_EQ(acosDeg(-1.0000001, other), 180);
    EXPECT_EQ(other.first, 5);
    // NaN is neither above 1 nor below -1, so it must pass through instead of being clamped to
    // ±90.
    EXPECT_TRUE(std::isnan(asinDeg(nan, other)));
}

TEST(Angles, RangeLoopsStepLikeTheLoop) {
    double v = -725;
    raiseIntoRange(v, 0, 360);
    // Three steps are needed: -725, -365, -5, 355. The loop stops at the first value that is not
    // below the bound.
    EXPECT_EQ(v, -725 + 360 + 360 + 360);
    v = 0;
    raiseIntoRange(v, 0, 360);  // not below the bound: unchanged
    EXPECT_EQ(v, 0);
    v = 720;
    // 720 goes to 360 and then to 0, since 360 is still above 180. Lowering ends below the bound,
    // while raising may end on it.
    lowerIntoRange(v, 180, 360);
    EXPECT_EQ(v, 0);
    v = 180;
    lowerIntoRange(v, 180, 360);  // the bound itself is lowered
    EXPECT_EQ(v, -180);
    // Repeated addition, not one multiplication: the same rounding as the loop.
    double loop = -1000.1, helper = loop;
    while (loop < 0) loop += 0.7;
    raiseIntoRange(helper, 0, 0.7);
    EXPECT_EQ(helper, loop);
}

TEST(Angles, RangeLoopsEndForEveryDouble) {
    struct Case { double value, bound, step; };
    // Each case defeats a plain loop in its own way or stretches it. Doubles near 1e17 lie 16
    // apart, so adding 1 to -1e17 changes nothing; -1e6 does climb at first, but stalls at 2^53,
    // far short of its bound. A step of zero, a negative step or NaN never brings the value up to
    // the bound, and an infinite bound is out of reach.
    const Case raising[] = {
        {-1e300, 0, 360}, {-1e17, 0, 1}, {-inf, 0, 24}, {nan, 0, 24}, {-5, 0, 0}, {-5, 0, -24},
        {-5, 0, nan}, {-5, 0, inf}, {-5, inf, 24}, {-1e6, 1e17 + 16, 1},
    };
    for (const Case& c : raising) {
        double v = c.value;
        raiseIntoRange(v, c.bound, c.step);
        // Only where value, bound and step are finite and the step is positive is there a proper
        // end to check: less than one step above the bound. The other cases just have to return.
        if (std::isfinite(c.value) && std::isfinite(c.bound) && c.step > 0 && std::isfinite(c.step)) {
            EXPECT_GE(v, c.bound) << c.value;
            EXPECT_LT(v - c.bound, c.step) << c.value;
        }
    }
    const Case lowering[] = {{1e300, 180, 360}, {inf, 0, 24}, {nan, 0, 24}, {5, 0, 0}, {1e17 + 16, 1e17, 1}};
    for (const Case& c : lowering) {
        double v = c.value;
        lowerIntoRange(v, c.bound, c.step);
        if (std::isfinite(c.value) && c.step > 0) {
            // How far below the bound the value lands is not checked: the next double below 1e17
            // is 16 away, so a result within one step of 1 does not exist there.
            EXPECT_LT(v, c.bound) << c.value;
        }
    }
    double v = -inf;
    raiseIntoRange(v, 0, 24);
    EXPECT_EQ(v, -inf);  // left as it is
}

TEST(Angles, HourOfDayEndsInRangeForEveryDouble) {
    struct Case {
        double hours, want;
    };
    // -1e-17 + 24 rounds to exactly 24, which is outside the range and must become 0. 1e17 leaves
    // 16 when divided by 24, so -1e17 ends at 24 - 16 = 8. Infinities and NaN have no hour and
    // give 0.
    const Case cases[] = {
        {0, 0},       {23.5, 23.5}, {24, 0},           {28, 4},     {-4, 20},         {-24, 0},
        {-1e-17, 0},  {1e300, 0},  {-2.4e301, 0},  {-1e17, 8},
        {inf, 0},     {-inf, 0},    {std::nan(""), 0}, {48.25, 0.25}, {-0.0, 0},
    };
    for (const Case& c : cases) {
        double h = hourOfDay(c.hours);
        EXPECT_GE(h, 0) << c.hours;
        EXPECT_LT(h, 24) << c.hours;
        expectNear(h, c.want, 1e-9, "hour of " + std::to_string(c.hours));
        EXPECT_FALSE(std::signbit(h)) << c.hours;
    }
}

}  // namespace
}  // namespace orr
