// The Galilean moons: reference figures of the theory and its geometry.
#include "engine/jupiter_moons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

// Figures of the theory worked by hand at the epoch (d = 0) and on 1987 April 10.
struct MoonFigure { double u, r, x, y, skyOffset; };
// One day's expected figures: the Jupiter distance, then the four moons in the order of
// result.moons, since the test pairs them by index.
struct JupiterCase { double julianDay, delta; MoonFigure moons[4]; };
// Within each row x = 3.57 r sin u and y = -3.57 r cos u, so the columns check one another: the
// first moon at the epoch has r 5.9013922, and hypot(20.357136, -5.426453) is about 21.068, which
// is 3.57 times that.
const JupiterCase cases[] = {
    {2415020, 6.1183941,
     {{75.074144, 5.9013922, 20.357136, -5.426453, 0.0063545},
      {34.491721, 9.4658590, 19.136607, -27.852558, 0.0059735},
      {105.437799, 15.0119947, 51.659192, 14.265985, 0.0161253},
      {172.208701, 26.2390679, 12.698855, 92.808720, 0.0039640}}},
    {2446895.5, 5.9347171,
     {{140.198396, 5.9033013, 13.490628, 16.191033, 0.0043414},
      {278.736664, 9.3308340, -32.924566, -5.059730, -0.0105955},
      {77.323470, 14.9792583, 52.172450, -11.735115, 0.0167896},
      {33.570829, 26.4611610, 52.236811, -78.709630, 0.0168103}}},
};

TEST(JupiterMoons, FiguresOfTheTheory) {
    for (const JupiterCase& c : cases) {
        JupiterMoons result = computeJupiterMoons(c.julianDay);
        std::string at = " at " + std::to_string(c.julianDay);
        expectNear(result.delta, c.delta, 1e-6, "Δ" + at);
        for (std::size_t k = 0; k < 4; ++k) {
            const GalileanMoon& m = result.moons[k];
            const MoonFigure& want = c.moons[k];
            std::string who = "moon " + std::to_string(k + 1) + at;
            // fmod keeps the sign of its first argument, so two turns are added first: a u of
            // -284.925856 becomes 435.074144 and then 75.074144. A u below -720 would still come
            // out negative and fail.
            expectNear(std::fmod(m.u + 720, 360), want.u, 1e-5, who + " u");
            expectNear(m.r, want.r, 1e-6, who + " r");
            expectNear(m.x, want.x, 1e-5, who + " x");
            expectNear(m.y, want.y, 1e-5, who + " y");
            expectNear(m.skyOffset, want.skyOffset, 1e-7, who + " sky offset");
        }
        EXPECT_FALSE(result.error);
    }
}

TEST(JupiterMoons, DistanceAgreesWithTheEnginesJupiter) {
    for (double jd : {2446895.5, 2451545.0, 2430000.5, 2400000.5}) {
        EngineState state;
        // At longitude 0 local mean time equals UT, so both calculations are given the same day
        // number.
        state.instant = Instant::fromLocalMeanTime(jd, 0);
        runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::orbitsOnly);
        expectNear(computeJupiterMoons(jd).delta, state.bodies.rows[body::jupiter].geoDistance, 0.02,
                   "Δ of Jupiter at " + std::to_string(jd));
    }
}

TEST(JupiterMoons, PlacesLieOnTheirOrbitsBefore1900Too) {
    // The days start 115019.5 before the epoch 2415020 and run past it, so the formulas meet
    // negative as well as positive day counts.
    for (double jd = 2300000.5; jd < 2500000; jd += 12345.67) {
        JupiterMoons result = computeJupiterMoons(jd);
        for (std::size_t k = 0; k < 4; ++k) {
            const GalileanMoon& m = result.moons[k];
            expectNear(std::hypot(m.x, m.y), jupiterRadiusScale * m.r, 1e-9, "orbit radius");
            expectNear(m.r, galileanMeanRadii[k], 0.2, "r near its mean");
            // signbit also tells -0 from +0, so the two must agree even at zero.
            EXPECT_EQ(std::signbit(m.skyOffset), std::signbit(m.x));
        }
        EXPECT_TRUE(result.delta > 3.9 && result.delta < 6.5) << jd;
    }
}

// The results are dropped on purpose: the test passes once every call has returned, whatever
// figures it gives.
TEST(JupiterMoons, WildDaysEnd) {
    for (double jd : {1e300, -1e300, std::nan(""), std::numeric_limits<double>::infinity()})
        computeJupiterMoons(jd);
    SUCCEED();
}

}  // namespace
}  // namespace orr
