// The Moon's place and phase.
#include "engine/moon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calendar.h"
#include "engine/sun.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

struct MoonFixture {
    MoonRecord moon;
    SunRecord sun;
    EquatorialPlace place;
    ErrorLog log;
    explicit MoonFixture(double julianDay) {
        double t = julianCenturiesOf(julianDay);
        computeSun(sun, t);
        place = computeMoon(1, moon, t, sun, log);
    }
};

TEST(Moon, WorkedExample1992) {
    MoonFixture f(julianDayFromDate(1992, 4, 12, 0));
    expectNear(f.moon.displayLongitude, 133.2481, 1e-4, "λ");
    expectNear(f.moon.latitude, -3.2486, 1e-4, "β");
    expectNear(f.moon.phaseAngle, 68.88, 0.005, "phase angle");
    expectNear(f.moon.illuminatedFraction, 0.6801, 1e-4, "illuminated fraction");
    expectNear(f.moon.rightAscension, 8.98417, 1e-5, "α");
    expectNear(f.moon.declination, 13.7268, 1e-4, "δ");
    EXPECT_EQ(f.moon.name, "MOON");
    EXPECT_FALSE(f.log.first);
}

TEST(Moon, WorkedExample1987) {
    MoonFixture f(julianDayFromDate(1987, 4, 10, 0));
    expectNear(f.moon.displayLongitude, 150.2689, 1e-4, "λ");
    expectNear(f.moon.latitude, 3.4737, 1e-4, "β");
    expectNear(f.moon.phaseElongation, 136.9622, 1e-4, "D");
    expectNear(f.moon.illuminatedFraction, 0.8256, 1e-4, "illuminated fraction");
    EXPECT_EQ(f.moon.constellation, "LEO");
}

TEST(Moon, PhaseSignFollowsTheReducedElongation) {
    struct Case { double d, elongation; int sign; };
    const Case cases[] = {
        {90, 90, 1}, {270, -90, -1}, {-300, 60, 1}, {180, -180, -1}, {0, 0, 0}, {-180, -180, -1}, {540, -180, -1},
    };
    for (const Case& c : cases) {
        MoonRecord moon;
        capturePhase(moon, c.d, 180 - c.d);
        EXPECT_EQ(moon.phaseElongation, c.elongation) << c.d;
        if (c.sign == 0)
            EXPECT_EQ(moon.illuminatedFraction, 0);
        else
            EXPECT_GT(moon.illuminatedFraction * c.sign, 0) << c.d;
    }
    MoonRecord quarter;
    capturePhase(quarter, 90, 90);
    expectNear(quarter.illuminatedFraction, 0.5, 1e-12, "first quarter");
    capturePhase(quarter, 270, 90);
    expectNear(quarter.illuminatedFraction, -0.5, 1e-12, "last quarter");
}

TEST(Moon, OnlyTheFirstPassIsCaptured) {
    MoonFixture f(julianDayFromDate(1987, 4, 10, 0));
    const MoonRecord first = f.moon;
    computeMoon(2, f.moon, julianCenturiesOf(julianDayFromDate(1987, 4, 10, 12)), f.sun, f.log);
    EXPECT_NE(f.moon.longitude, first.longitude);
    EXPECT_EQ(f.moon.displayLongitude, first.displayLongitude);
    EXPECT_EQ(f.moon.rightAscension, first.rightAscension);
    EXPECT_EQ(f.moon.illuminatedFraction, first.illuminatedFraction);
}

TEST(Moon, LongitudeKeepsItsSignBefore1900) {
    MoonFixture f(julianDayFromDate(1850, 1, 1, 0));
    EXPECT_LT(f.moon.displayLongitude, 0);
    EXPECT_GT(f.moon.displayLongitude, -360);
    EXPECT_TRUE(f.moon.rightAscension >= 0 && f.moon.rightAscension < 24);
}

}  // namespace
}  // namespace orr
