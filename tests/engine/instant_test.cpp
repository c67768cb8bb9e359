// The instant's time scales: local mean time, UT and TT built from each
// other, the program's own Julian Day given back unchanged, and no input
// that makes a scale hang or turn into a number it is not.
#include "engine/instant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/delta_t.h"

namespace orr {
namespace {

constexpr double secondsPerDay = 86400;

// UT from local mean time through the longitude; TT from UT through ΔT.
TEST(Instant, ScalesFollowFromTheLongitudeAndDeltaT) {
    struct Case {
        double localMean, eastLongitude, wantUT, deltaTSeconds, tolerance;
    };
    const Case cases[] = {
        {2451545.0, 0, 2451545.0, 63.8, 0.1},    // 2000 January 1, 12 h at Greenwich
        {2451545.0, 90, 2451544.75, 63.8, 0.1},  // 6 h earlier in UT, 90 degrees east
        {2446895.5, -75, 2446895.5 + 75.0 / 360, 55.3, 0.3},  // 1987, west of Greenwich
        {2415020.0, 180, 2415019.5, -2.7, 0.3},  // 1900
    };
    for (const Case& c : cases) {
        const Instant instant = Instant::fromLocalMeanTime(c.localMean, c.eastLongitude);
        EXPECT_DOUBLE_EQ(instant.julianDayUT(), c.wantUT) << c.localMean << " at " << c.eastLongitude;
        EXPECT_NEAR((instant.julianDayTT() - instant.julianDayUT()) * secondsPerDay, c.deltaTSeconds, c.tolerance);
        EXPECT_EQ(instant.julianDayTT(), instant.julianDayUT() + deltaTDays(instant.julianDayUT())) << "the one ΔT";
    }
}

// The program's Julian Day comes back as the very double it was built from,
// even where UT + longitude / 360 would round to a neighbour: just below
// 2^21 (the year 1029) a western longitude takes UT onto the coarser doubles.
TEST(Instant, LocalMeanTimeComesBackUnchangedForItsLongitude) {
    int roundTripsThatWouldDiffer = 0;
    for (double day = 2097151.9; day < 2097152.1; day += 0.0001234567) {
        for (double longitude : {-179.9, -75.5, -18.4, 0.0, 13.4, 151.2}) {
            const Instant instant = Instant::fromLocalMeanTime(day, longitude);
            ASSERT_EQ(instant.julianDayLocalMean(longitude), day) << longitude;
            if (instant.julianDayUT() + longitude / 360 != day) ++roundTripsThatWouldDiffer;
            // Another longitude: the same UT read on that meridian.
            EXPECT_NEAR(instant.julianDayLocalMean(longitude + 15), day + 15.0 / 360, 1e-9);
        }
    }
    EXPECT_GT(roundTripsThatWouldDiffer, 0) << "the fixture should include moments a round trip would change";
    EXPECT_EQ(Instant::fromLocalMeanTime(2451545.0, -0.0).julianDayLocalMean(0.0), 2451545.0) << "-0 is 0";
}

TEST(Instant, FromTTInvertsFromUTAcrossTheCenturies) {
    for (double ut = 0; ut < 3.0e6; ut += 12345.678) {
        const Instant fromUT = Instant::fromUT(ut);
        const Instant fromTT = Instant::fromTT(fromUT.julianDayTT());
        EXPECT_NEAR(fromTT.julianDayUT(), ut, 1e-8) << ut;  // under a millisecond
        EXPECT_EQ(fromTT.julianDayTT(), fromUT.julianDayTT());
    }
}

TEST(Instant, ShiftKeepsTheScalesAndTheLongitude) {
    const Instant start = Instant::fromLocalMeanTime(2446895.5, 13.4);
    const Instant later = start.shiftedBy(1.5);
    EXPECT_EQ(later.julianDayLocalMean(13.4), 2446897.0);
    EXPECT_NEAR(later.julianDayUT() - start.julianDayUT(), 1.5, 1e-9);
    const Instant ut = Instant::fromUT(2451545.0).shiftedBy(-0.25);
    EXPECT_EQ(ut.julianDayUT(), 2451544.75);
    EXPECT_EQ(ut.julianDayLocalMean(90), 2451545.0);
}

// A moment beyond any calendar still gives scales, and NaN stays NaN: no
// loop runs on, no value turns finite by accident.
TEST(Instant, NonFiniteMomentsStayNonFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    for (double day : {nan, inf, -inf}) {
        for (const Instant& instant : {Instant::fromUT(day), Instant::fromTT(day), Instant::fromLocalMeanTime(day, 10)}) {
            EXPECT_FALSE(std::isfinite(instant.julianDayUT()));
            EXPECT_FALSE(std::isfinite(instant.julianDayTT()));
            EXPECT_FALSE(std::isfinite(instant.julianDayLocalMean(10)));
        }
    }
    EXPECT_TRUE(std::isnan(Instant::fromLocalMeanTime(2451545.0, nan).julianDayUT()));
    EXPECT_TRUE(std::isfinite(Instant::fromUT(1e12).julianDayUT()));
}

}  // namespace
}  // namespace orr
