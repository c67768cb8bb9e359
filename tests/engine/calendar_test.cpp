// Julian Day from a date and back, across the calendar change of 1582 and
// before year 1.
#include "engine/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

TEST(Calendar, JulianDaysOfKnownDates) {
    struct Case { double year, month, day, hour, julianDay; };
    // 1900 January 0 at 12 h is the last noon of 1899 and the zero of T. October 4 and October 15
    // of 1582 are consecutive days, 2299159.5 and 2299160.5. A day of 10.5 means the same as the
    // 10th at 12 h. Years are counted with a year 0, so -1 is the year before it.
    const Case cases[] = {
        {1900, 1, 0, 12, 2415020.0},  {2000, 1, 1, 12, 2451545.0}, {1987, 4, 10, 0, 2446895.5},
        {1582, 10, 4, 0, 2299159.5},  {1582, 10, 15, 0, 2299160.5}, {-1, 3, 1, 0, 1720751.5},
        {1987, 4, 10.5, 0, 2446896.0}, {1999, 2, 31, 0, 2451240.5},  // runs on into March 3
        {1987, 2, 1, 0, 2446827.5},   {1987, 9, 30, 0, 2447068.5},   // month terms 459 and 306
    };
    // Exact comparison is possible because these day numbers are whole or end in .5, which a
    // double holds without rounding.
    for (const Case& c : cases)
        EXPECT_EQ(julianDayFromDate(c.year, c.month, c.day, c.hour), c.julianDay)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(julianCenturiesOf(2415020.0), 0);
    EXPECT_EQ(julianCenturiesOf(2451545.0), 1);
}

TEST(Calendar, DatesOfKnownJulianDays) {
    struct Case { double julianDay, year, month, day; };
    // The time of day is dropped: 2451545.25 is 18 h on January 1, and .4999 is moments before
    // midnight, still January 1. February 31 from the test above comes back as March 3, so only
    // real dates survive the round trip.
    const Case cases[] = {
        {2299159.5, 1582, 10, 4}, {2299160.5, 1582, 10, 15}, {1720751.5, -1, 3, 1},
        {2451545.25, 2000, 1, 1}, {2451545.4999, 2000, 1, 1}, {2446895.5, 1987, 4, 10},
        {2451240.5, 1999, 3, 3},
    };
    for (const Case& c : cases) {
        CalendarDate date = dateFromJulianDay(c.julianDay);
        EXPECT_EQ(date.year, c.year) << c.julianDay;
        EXPECT_EQ(date.month, c.month) << c.julianDay;
        EXPECT_EQ(date.day, c.day) << c.julianDay;
    }
}

TEST(Calendar, EveryDayFromYearMinus4000To4000ConvertsBack) {
    // February has 29 here; the loop drops the 29th in years that are not leap years.
    constexpr double monthLengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int mismatches = 0;
    for (double year = -4000; year <= 4000; ++year)
        for (double month = 1; month <= 12; ++month)
            for (double day = 1; day <= monthLengths[static_cast<int>(month) - 1]; ++day) {
                // For negative years fmod gives zero or a negative remainder, and -0.0 == 0 holds,
                // so -4 and 0 count as leap years too.
                bool julianLeap = std::fmod(year, 4) == 0;
                bool gregorianLeap = julianLeap && (std::fmod(year, 100) != 0 || std::fmod(year, 400) == 0);
                // Before 1582 every fourth year is a leap year, so 1500 has a February 29, while
                // 1700 does not. 1582 is no leap year under either rule, so the change within that
                // year does not matter here.
                bool leap = year < 1582 ? julianLeap : gregorianLeap;
                if (month == 2 && day == 29 && !leap) continue;
                if (year == 1582 && month == 10 && day > 4 && day < 15) continue;  // never were
                CalendarDate date = dateFromJulianDay(julianDayFromDate(year, month, day, 0));
                if (date.year != year || date.month != month || date.day != day) {
                    // Nearly three million days are tried, so only the first five mismatches are
                    // printed, while all of them are counted.
                    if (++mismatches <= 5)
                        ADD_FAILURE() << year << "-" << month << "-" << day << " came back as " << date.year
                                      << "-" << date.month << "-" << date.day;
                }
            }
    EXPECT_EQ(mismatches, 0);
}

TEST(Calendar, BeforeJulianDayZeroTheDateIsStillADate) {
    for (double jd : {-0.5, -1.0, -365.25, -1e6, -1e9}) {
        CalendarDate date = dateFromJulianDay(jd);
        EXPECT_TRUE(date.month >= 1 && date.month <= 12) << jd;
        EXPECT_TRUE(date.day >= 1 && date.day <= 31) << jd;
        // The expected value is the midnight that begins the day: for -1.0, floor(-0.5) - 0.5 =
        // -1.5. It has to be floor, because cutting off towards zero would give -0.5, a day too
        // late.
        EXPECT_EQ(julianDayFromDate(date.year, date.month, date.day, 0), std::floor(jd + 0.5) - 0.5) << jd;
    }
}

}  // namespace
}  // namespace orr
