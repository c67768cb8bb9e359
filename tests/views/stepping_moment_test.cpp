// The moment moved by a time step: the date line kept in agreement with
// julianDay.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/calendar.h"
#include "orbit_rig.h"
#include "views/step_moment.h"

namespace orr::test::orbit {
namespace {

// Checks advanceMoment, which moves an engine instant and the observer's date and hour by the same
// number of days. One test takes single steps across midnights, year ends, a leap day and the
// calendar change of 1582; the other repeats a small step to let rounding errors build up. Both
// turn the date back into a Julian day and compare it with the instant, which is the agreement
// callers depend on.
struct StepCase {
    const char* what;
    double year, month, day, hour;
    double shiftDays;
    double wantYear, wantMonth, wantDay, wantHour;
};

const StepCase stepCases[] = {
    {"one day across the year", 1990, 12, 31, 22, 1, 1991, 1, 1, 22},
    {"six hours past midnight", 1990, 12, 31, 22, 0.25, 1991, 1, 1, 4},
    {"six hours back before midnight", 1990, 12, 31, 2, -0.25, 1990, 12, 30, 20},
    {"thirty hours", 1990, 12, 31, 22, 1.25, 1991, 1, 2, 4},
    {"a day less six hours", 1990, 12, 31, 22, 0.75, 1991, 1, 1, 16},
    {"half a day carried into the hour", 1990, 12, 31, 22, 0.5, 1991, 1, 1, 10},
    {"nothing", 1990, 12, 31, 22, 0, 1990, 12, 31, 22},
    {"into the Gregorian calendar", 1582, 10, 4, 12, 1, 1582, 10, 15, 12},
    {"back into the Julian calendar", 1582, 10, 15, 12, -1, 1582, 10, 4, 12},
    {"leap day", 2024, 2, 28, 6, 2, 2024, 3, 1, 6},
    {"the longest step", 2000, 1, 1, 0, 9999 + 23 / 24.0, 2027, 5, 18, 23},
    {"before the year 1", -100, 3, 1, 0, -1, -100, 2, 29, 0},
};

TEST(SteppingMomentTest, DateAndHourFollowTheStep) {
    for (const StepCase& c : stepCases) {
        SCOPED_TRACE(c.what);
        ObserverSettings o;
        o.year = c.year, o.month = c.month, o.day = c.day, o.hour = c.hour;
        // The instant is made and read with the same longitude, so the observer's place does not
        // affect the comparison.
        Instant time = Instant::fromLocalMeanTime(julianDayFromDate(c.year, c.month, c.day, c.hour), o.eastLongitude());
        const double start = time.julianDayLocalMean(o.eastLongitude());
        advanceMoment(time, o, c.shiftDays);
        const double jd = time.julianDayLocalMean(o.eastLongitude());
        EXPECT_EQ(o.year, c.wantYear);
        EXPECT_EQ(o.month, c.wantMonth);
        EXPECT_EQ(o.day, c.wantDay);
        expectNear(o.hour, c.wantHour, 1e-6, "hour");
        // Compared exactly: the shift must be applied in one piece, not through the rounded date
        // and hour.
        EXPECT_EQ(jd, start + c.shiftDays) << "julianDay moves by the whole step";
        expectNear(julianDayFromDate(o.year, o.month, o.day, o.hour), jd, 1e-6, "date line agrees with julianDay");
    }
}

// Hours summed one step at a time gather rounding errors; the date must still
// turn over exactly when the hour does.
TEST(SteppingMomentTest, ManySmallStepsKeepDateAndJulianDayTogether) {
    ObserverSettings o;
    o.year = 1990, o.month = 12, o.day = 31, o.hour = 22;
    Instant time = Instant::fromLocalMeanTime(julianDayFromDate(1990, 12, 31, 22), o.eastLongitude());
    // Seven hours is not an exact binary fraction of a day, so each step can add a little error.
    // 2000 steps make 583 days and 8 hours and cross the leap day of 1992.
    const double step = 7 / 24.0;
    for (int k = 0; k < 2000; ++k) {
        advanceMoment(time, o, step);
        const double jd = time.julianDayLocalMean(o.eastLongitude());
        // Assertions stop at the first bad step, since all later ones build on it. An hour of 24
        // or just below 0 would mean that the date had not turned over with it.
        ASSERT_GE(o.hour, 0);
        ASSERT_LT(o.hour, 24);
        ASSERT_NEAR(julianDayFromDate(o.year, o.month, o.day, o.hour), jd, 1e-6) << "after step " << k;
    }
}

}  // namespace
}  // namespace orr::test::orbit
