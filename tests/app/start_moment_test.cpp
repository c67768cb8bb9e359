// The program's starting moment and place from its command line, on the
// user's clock, and its refusals.
#include "app/start_moment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/options.h"
#include "engine/calendar.h"

namespace orr {
namespace {

// Month first, then day and year. It supplies the date when a command line gives none.
const std::string today = "04-10-1987";

// Takes the arguments by value so that the program's name can be put in front, and the tests list
// only what follows it.
CommandLine parsed(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "orramund");
    return parseCommandLine(arguments, CommandLineContext{today, ORRAMUND_BUILD_DATA_DIR, {}});
}

TEST(StartMoment, WithoutTheOptionsTheProgramStartsAsItAlwaysHas) {
    const CommandLine plain = parsed({"--headless", "--keys", "{F10}"});
    ASSERT_TRUE(plain.run);
    EXPECT_FALSE(plain.run->start.startObserver);
    EXPECT_EQ(plain.run->notice, "");
}

TEST(StartMoment, DateHourAndPlaceOnTheClockBecomeTheLocalMeanObserver) {
    struct Case {
        std::vector<std::string> arguments;
        // The expected hour is local mean time, not the hour typed. Longitude is positive to the
        // east.
        double year, month, day, hourLocalMean, latitude, eastLongitude;
        // False where no place option is given. The latitude and longitude of such a row are then
        // not compared.
        bool place;
    };
    // Local mean time is UT plus the east longitude divided by 15. For New York, 00:30 is 4.5 UT,
    // and 74/15 or 4.93 hours less gives -0.43, which is 23.57 on 31 May. At 15 east, 12 UTC
    // becomes 13. A longitude given alone still counts as a place and keeps latitude 50.
    const Case cases[] = {
        {{"--date", "2024-3-20", "--hour", "6"}, 2024, 3, 20, 6, 50, 0, false},
        {{"--lat", "-33.9", "--lon", "18.4"}, 1987, 4, 10, 0, -33.9, 18.4, true},
        // 06:00 CET in Berlin (13.41 E) is 05:00 UT, 05:53.6 local mean time.
        {{"--place", "Berlin", "--date", "2024-3-20", "--hour", "6"}, 2024, 3, 20, 5 + 13.4105 / 15, 52.5244, 13.4105,
         true},
        // 00:30 on New York's clock is the evening before in local mean time.
        {{"--tz", "America/New_York", "--lon", "-74", "--date", "2024-6-1", "--hour", "0.5"}, 2024, 5, 31,
         24 + 4.5 - 74.0 / 15, 50, -74, true},
        {{"--utc", "--lon", "15", "--date", "2024-6-1", "--hour", "12"}, 2024, 6, 1, 13, 50, 15, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = parsed(c.arguments);
        ASSERT_TRUE(line.run) << c.arguments[0] << ": " << line.error;
        const auto& start = line.run->start;
        ASSERT_TRUE(start.startObserver) << c.arguments[0];
        const ObserverSettings& o = *start.startObserver;
        EXPECT_EQ(o.year, c.year) << c.arguments[0];
        EXPECT_EQ(o.month, c.month) << c.arguments[0];
        EXPECT_EQ(o.day, c.day) << c.arguments[0];
        // The hour comes out of zone and longitude arithmetic, so it gets a tolerance, while the
        // calendar fields must match exactly.
        EXPECT_NEAR(o.hour, c.hourLocalMean, 1e-6) << c.arguments[0];
        EXPECT_EQ(start.startPlace, c.place) << c.arguments[0];
        if (c.place) {
            EXPECT_NEAR(o.latitude, c.latitude, 1e-4) << c.arguments[0];
            EXPECT_NEAR(o.eastLongitude(), c.eastLongitude, 1e-4) << c.arguments[0];
        }
    }
}

// Calls readStartMoment directly because it takes the instant as an argument, which keeps the
// result independent of the system clock.
TEST(StartMoment, NowIsThePresentInstantAtThePlace) {
    StartRequest request;
    request.hour = "now";
    request.longitude = "90";
    const double instant = julianDayFromDate(2024, 12, 31, 21);  // 21:00 UT
    auto read = readStartMoment(request, today, ORRAMUND_BUILD_DATA_DIR, instant);
    // If the reader returned a refusal instead, std::get would throw and the test would fail here.
    const auto& start = std::get<std::optional<StartMoment>>(read);
    ASSERT_TRUE(start);
    // Six hours east: 03:00 local mean time on New Year's day.
    EXPECT_EQ(start->observer.year, 2025);
    // The date follows from the instant, not from the 1987 date passed as today.
    EXPECT_EQ(start->observer.month, 1);
    EXPECT_EQ(start->observer.day, 1);
    EXPECT_NEAR(start->observer.hour, 3, 1e-6);
    // The bound is about a hundred years either way, so it catches only a clock reading that is
    // wildly off.
    EXPECT_LT(std::fabs(julianDayUTNow() - julianDayFromDate(2026, 12, 30, 0)), 36500);  // the clock is read at all
}

// Covers values out of range, options that exclude each other, an hour the zone skips and a place
// name that fits several places. Each must end without options to run, with status 2 and nothing
// in the normal output.
TEST(StartMoment, BadStartsAreOneLineAndStatusTwo) {
    struct Bad {
        std::vector<std::string> arguments;
        const char* piece;
    };
    const Bad cases[] = {
        {{"--hour", "25"}, "orramund: --hour 25 is not between 0 and 24"},
        {{"--date", "2024-13-1"}, "orramund: --date: month 13"},
        {{"--tz", "Mars/Olympus_Mons"}, "orramund: --tz: unknown time zone"},
        {{"--utc", "--tz", "Europe/Berlin"}, "orramund: --utc and --tz"},
        {{"--date", "2024-3-31", "--hour", "2.5", "--tz", "Europe/Berlin"}, "does not exist in Europe/Berlin"},
        {{"--hour", "now", "--date", "2024-1-1"}, "give no --date with it"},
        {{"--place", "Springfield"}, "names 8 places"},
    };
    for (const Bad& c : cases) {
        const CommandLine line = parsed(c.arguments);
        EXPECT_FALSE(line.run) << c.arguments[0];
        EXPECT_EQ(line.exitStatus, 2) << c.arguments[0];
        EXPECT_EQ(line.output, "");
        EXPECT_EQ(line.error.rfind(c.piece, 0) == 0 || line.error.find(c.piece) != std::string::npos, true)
            << line.error;
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
    }
    // A repeated hour is accepted, unlike a skipped one: 02:30 comes at +02:00 and again at +01:00
    // that night, so the program runs and the notice says so.
    const CommandLine repeated = parsed({"--date", "2024-10-27", "--hour", "2.5", "--tz", "Europe/Berlin"});
    ASSERT_TRUE(repeated.run);
    EXPECT_NE(repeated.run->notice.find("occurs twice"), std::string::npos);
}

// Options on either side of the command word end up in the same ephemeris request. Date and hour
// are still the text as typed.
TEST(StartMoment, OptionsBeforeTheCommandAreTheCommandsToo) {
    const CommandLine line = parsed({"--tz", "Asia/Kolkata", "--date", "2024-1-1", "ephemeris", "--hour", "3"});
    ASSERT_TRUE(line.run && line.run->ephemeris) << line.error;
    EXPECT_EQ(line.run->ephemeris->clock.zone, "Asia/Kolkata");
    EXPECT_EQ(line.run->ephemeris->date, "2024-1-1");
    EXPECT_EQ(line.run->ephemeris->hour, "3");
}

}  // namespace
}  // namespace orr
