// Semi-diurnal arcs, flags and event times.
#include "engine/rise_set.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/body_table_writer.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

TEST(RiseSet, FlagsAtTheEdgesOfTheHorizonCosine) {
    struct Case { double q; RiseFlag flag; double arc; };
    const RiseFlag never = RiseFlag::neverRises, always = RiseFlag::neverSets, both = RiseFlag::risesAndSets;
    // The arc is acos(q) in hours, at 15° an hour: q = 0.5 gives 60° and 4 h. The edges 1 and -1
    // still count as rising and setting, with arcs of 0 and 12 h; just beyond them the flag
    // changes and the arc is 0.
    const Case cases[] = {
        {1.0000001, never, 0}, {-1.0000001, always, 0}, {1, both, 0}, {-1, both, 12}, {0, both, 6}, {0.5, both, 4},
    };
    for (const Case& c : cases) {
        ErrorLog log;
        HorizonCrossing crossing = horizonCrossing(c.q, log);
        EXPECT_EQ(crossing.flag, c.flag) << c.q;
        expectNear(crossing.semiDiurnalArc, c.arc, 1e-12, "H for q " + std::to_string(c.q));
        EXPECT_FALSE(log.first);
    }
}

TEST(RiseSet, FlaggedBodiesHaveThreeEqualTimes) {
    struct Case { double declination, latitude; RiseFlag flag; };
    const RiseFlag never = RiseFlag::neverRises, always = RiseFlag::neverSets;
    // At latitude 50 a declination of -60 gives q = -tan 50° · tan(-60°), about 2.06, which is
    // above 1, so the body never rises. At the poles the sign of the declination decides.
    const Case cases[] = {{-60, 50, never}, {60, 50, always}, {10, 90, always}, {-10, 90, never}, {10, -90, never}};
    for (const Case& c : cases) {
        ErrorLog log;
        const DayEvents events = rowEvents({3.5, c.declination}, c.latitude, 10, log);
        EXPECT_EQ(events.crossing.flag, c.flag) << c.declination << " at " << c.latitude;
        EXPECT_EQ(events.crossing.semiDiurnalArc, 0);
        EXPECT_EQ(events.rise, events.transit);
        EXPECT_EQ(events.set, events.transit);
        // 3.5 - 10 is -6.5, raised by a day to 17.5; with an arc of 0, rise and set fall on the
        // same time.
        EXPECT_EQ(events.transit, 17.5);
    }
}

TEST(RiseSet, OnlyTimesBelowZeroAreRaised) {
    // α − θ0 = 20 h, H = 7 h: 13:00, 20:00 and 27:00 (03:00 of the next day).
    EXPECT_EQ(eventTime(21, 1, -1, 7), 13);
    EXPECT_EQ(eventTime(21, 1, 0, 7), 20);
    EXPECT_EQ(eventTime(21, 1, 1, 7), 27);
    // 1 - 23 - 11.9 is -33.9, so a single day would leave it negative and 48 h are needed to reach
    // 14.1.
    expectNear(eventTime(1, 23, -1, 11.9), 14.1, 1e-12, "a rising raised by two days");
    expectNear(eventTime(0, 23.9, 0, 0), 0.1, 1e-12, "a transit raised by one day");
}

TEST(RiseSet, EquatorAtLatitudeZero) {
    ErrorLog log;
    EXPECT_EQ(rowEvents({0, 0}, 0, 0, log).crossing.semiDiurnalArc, 6);  // q = 0 exactly
    const DayEvents sun = sunEvents({0, 0}, 0, 0, log);
    EXPECT_GT(sun.set - sun.transit, 6);  // the Sun's h0 lies below the horizon
    // With declination and latitude both 0, the surplus over 6 h is the depth of h0 at 15° an
    // hour, so 0.1 h allows at most 1.5°.
    EXPECT_LT(sun.set - sun.transit, 6.1);
}

TEST(RiseSet, MinutesNeverShowSixty) {
    SkyPlace place;
    // Minutes are cut, not rounded: 0.99999 h is 59.9994 minutes and shows as 59. The hour 27 is
    // kept as it is, for an event on the next day.
    writeEvents(place, {{}, 5.99999, 12.5, 27.25});
    EXPECT_EQ(place.riseHour, 5);
    EXPECT_EQ(place.riseMinute, 59);
    EXPECT_EQ(place.transitMinute, 30);
    EXPECT_EQ(place.setHour, 27);
    EXPECT_EQ(place.setMinute, 15);
}

}  // namespace
}  // namespace orr
