// Semi-diurnal arcs, flags and event times.
#include "engine/rise_set.h"

#include <gtest/gtest.h>

#include <string>

#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

TEST(RiseSet, FlagsAtTheEdgesOfTheHorizonCosine) {
    struct Case { double q; const char* flag; double arc; };
    const Case cases[] = {
        {1.0000001, "NR", 0}, {-1.0000001, "NS", 0}, {1, "  ", 0}, {-1, "  ", 12}, {0, "  ", 6}, {0.5, "  ", 4},
    };
    for (const Case& c : cases) {
        ErrorLog log;
        HorizonCrossing crossing = horizonCrossing(c.q, log);
        EXPECT_STREQ(crossing.flag, c.flag) << c.q;
        expectNear(crossing.semiDiurnalArc, c.arc, 1e-12, "H for q " + std::to_string(c.q));
        EXPECT_FALSE(log.first);
    }
}

TEST(RiseSet, FlaggedBodiesHaveThreeEqualTimes) {
    struct Case { double declination, latitude; const char* flag; };
    const Case cases[] = {{-60, 50, "NR"}, {60, 50, "NS"}, {10, 90, "NS"}, {-10, 90, "NR"}, {10, -90, "NR"}};
    for (const Case& c : cases) {
        ErrorLog log;
        BodyRow row;
        row.rightAscension = 3.5;
        row.declination = c.declination;
        riseSetOfRow(row, c.latitude, 10, log);
        EXPECT_EQ(row.riseFlag, c.flag) << c.declination << " at " << c.latitude;
        EXPECT_EQ(row.semiDiurnalArc, 0);
        EXPECT_EQ(row.riseTime, row.transitTime);
        EXPECT_EQ(row.setTime, row.transitTime);
        EXPECT_EQ(row.transitTime, 17.5);
    }
}

TEST(RiseSet, OnlyTimesBelowZeroAreRaised) {
    // α − θ0 = 20 h, H = 7 h: 13:00, 20:00 and 27:00 (03:00 of the next day).
    EXPECT_EQ(eventTime(21, 1, -1, 7), 13);
    EXPECT_EQ(eventTime(21, 1, 0, 7), 20);
    EXPECT_EQ(eventTime(21, 1, 1, 7), 27);
    expectNear(eventTime(1, 23, -1, 11.9), 14.1, 1e-12, "a rising raised by two days");
    expectNear(eventTime(0, 23.9, 0, 0), 0.1, 1e-12, "a transit raised by one day");
}

TEST(RiseSet, EquatorAtLatitudeZero) {
    ErrorLog log;
    BodyRow row;
    row.declination = 0;
    riseSetOfRow(row, 0, 0, log);
    EXPECT_EQ(row.semiDiurnalArc, 6);  // q = 0 exactly
    SunRecord sun;
    sun.declination = 0;
    riseSetOfSun(sun, 0, 0, log);
    EXPECT_GT(sun.setTime - sun.transitTime, 6);  // the Sun's h0 lies below the horizon
    EXPECT_LT(sun.setTime - sun.transitTime, 6.1);
}

TEST(RiseSet, MinutesNeverShowSixty) {
    SkyPlace place;
    storeEventTimes(place, 5.99999, 12.5, 27.25);
    EXPECT_EQ(place.riseHour, 5);
    EXPECT_EQ(place.riseMinute, 59);
    EXPECT_EQ(place.transitMinute, 30);
    EXPECT_EQ(place.setHour, 27);
    EXPECT_EQ(place.setMinute, 15);
}

TEST(RiseSet, SiderealTimeAtMidnightStaysWithinTheDayBefore1900) {
    for (double t : {-0.5, -0.01, -3.0, -40.0, 0.0, 0.8727036, 1e6}) {
        double theta = siderealTimeAtMidnight(t), moonTheta = moonSiderealTimeAtMidnight(t);
        EXPECT_TRUE(theta >= 0 && theta < 24) << t;
        EXPECT_TRUE(moonTheta >= 0 && moonTheta < 24) << t;
    }
}

}  // namespace
}  // namespace orr
