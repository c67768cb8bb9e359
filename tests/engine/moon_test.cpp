// The Moon's place and phase.
#include "engine/moon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calendar.h"
#include "engine/sun.h"
#include "engine/zodiac.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

// Members are initialised in the order they are declared, not in the order of the initialiser
// list. Each one feeds the next, so t must stay before sun, both sun and log before moon, and
// phase last.
struct MoonFixture {
    double t;
    SolarOrbit sun;
    ErrorLog log;
    LunarPlace moon;
    MoonPhase phase;
    explicit MoonFixture(double julianDay)
        : t(julianCenturiesOf(julianDay)), sun(computeSun(t)), moon(computeMoon(t, sun, log)),
          phase(phaseOf(moon, sun)) {}
};

TEST(Moon, WorkedExample1992) {
    MoonFixture f(julianDayFromDate(1992, 4, 12, 0));
    expectNear(f.moon.longitude, 133.2481, 1e-4, "λ");
    expectNear(f.moon.latitude, -3.2486, 1e-4, "β");
    expectNear(f.phase.phaseAngle, 68.88, 0.005, "phase angle");
    expectNear(f.phase.illuminatedFraction, 0.6801, 1e-4, "illuminated fraction");
    // Right ascension is in hours and declination in degrees: 8.98417 h is 134.76255°.
    expectNear(f.moon.equatorial.rightAscension, 8.98417, 1e-5, "α");
    expectNear(f.moon.equatorial.declination, 13.7268, 1e-4, "δ");
    EXPECT_FALSE(f.log.first);
}

TEST(Moon, WorkedExample1987) {
    MoonFixture f(julianDayFromDate(1987, 4, 10, 0));
    expectNear(f.moon.longitude, 150.2689, 1e-4, "λ");
    expectNear(f.moon.latitude, 3.4737, 1e-4, "β");
    expectNear(f.phase.elongation, 136.9622, 1e-4, "D");
    expectNear(f.phase.illuminatedFraction, 0.8256, 1e-4, "illuminated fraction");
    EXPECT_EQ(constellationOf(f.moon.equatorial.rightAscension), "LEO");
}

// The elongation is reduced to -180 inclusive up to 180 exclusive, so 540 and 180 both give -180.
// Its sign is carried over to the illuminated fraction: positive while waxing, negative while
// waning.
TEST(Moon, PhaseSignFollowsTheReducedElongation) {
    struct Case { double d, elongation; int sign; };
    const Case cases[] = {
        {90, 90, 1}, {270, -90, -1}, {-300, 60, 1}, {180, -180, -1}, {0, 0, 0}, {-180, -180, -1}, {540, -180, -1},
    };
    for (const Case& c : cases) {
        // The phase angle is passed as the supplement of the elongation. The size of the fraction
        // is (1 + cos i) / 2, so d = 0 gives i = 180 and exactly 0, and d = -300 gives i = 480 and
        // 0.25.
        const MoonPhase phase = phaseOf(c.d, 180 - c.d);
        EXPECT_EQ(phase.elongation, c.elongation) << c.d;
        // New moon needs its own branch, because a fraction multiplied by a sign of 0 could never
        // be greater than 0.
        if (c.sign == 0)
            EXPECT_EQ(phase.illuminatedFraction, 0);
        else
            EXPECT_GT(phase.illuminatedFraction * c.sign, 0) << c.d;
    }
    expectNear(phaseOf(90, 90).illuminatedFraction, 0.5, 1e-12, "first quarter");
    expectNear(phaseOf(270, 90).illuminatedFraction, -0.5, 1e-12, "last quarter");
}

// The place and phase of the day are the selected moment's; the later passes
// move only their own copy of the moment.
TEST(Moon, TheDayKeepsTheSelectedMomentApartFromThePasses) {
    MoonFixture f(julianDayFromDate(1987, 4, 10, 0));
    const LunarDay day = computeMoonDay(f.t, f.sun, 50, f.log);
    // Exact equality is intended: the same t and sun must give the same bits, which fails if a
    // later pass writes into the selected place.
    EXPECT_EQ(day.selected.longitude, f.moon.longitude);
    EXPECT_EQ(day.selected.equatorial.rightAscension, f.moon.equatorial.rightAscension);
    EXPECT_EQ(day.phase.illuminatedFraction, f.phase.illuminatedFraction);
    // These two guard the checks above, which would prove little if the last pass had stayed at
    // the selected moment.
    EXPECT_NE(day.lastPass.longitude, f.moon.longitude);
    EXPECT_NE(day.lastPass.mean.l, f.moon.mean.l);
    EXPECT_FALSE(f.log.first);
}

TEST(Moon, LongitudeKeepsItsSignBefore1900) {
    MoonFixture f(julianDayFromDate(1850, 1, 1, 0));
    // The longitude is a signed remainder of a full turn, so code using it must accept -360 to 0
    // for early dates; right ascension is brought into 0 to 24 regardless.
    EXPECT_LT(f.moon.longitude, 0);
    EXPECT_GT(f.moon.longitude, -360);
    EXPECT_TRUE(f.moon.equatorial.rightAscension >= 0 && f.moon.equatorial.rightAscension < 24);
}

}  // namespace
}  // namespace orr
