// Civil times of real zones to Universal Time and back: the daylight-saving
// change days of 2024 in Berlin and New York, a half-hour zone, Moscow's
// changed rules, the far past on the program's calendar, and the refusals.
#include "clock/civil_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/calendar.h"

namespace orr {
namespace {

// Gives the rules of a zone that has to exist. If it does not, the reason is recorded first, and
// the get then throws, which ends the test at once.
ZoneRules zoneNamed(const std::string& name) {
    auto zone = ZoneRules::named(name);
    if (const std::string* why = std::get_if<std::string>(&zone)) ADD_FAILURE() << *why;
    return std::get<ZoneRules>(zone);
}

// A reading of a zone's clock, and what must come of it. The fold says which of two equal readings
// is meant, 1 for the first and 2 for the second.
struct CivilCase {
    const char* zone;
    double year, month, day, hours, minutes, seconds;
    int fold;
    const char* civil;    // the instant written on the zone's clock; empty: refused
    const char* utc;      // the instant in UT, or a piece of the refusal
    const char* note;     // a piece of the repeated hour's note, or empty
};

// The instant is the clock's reading less the offset. In Berlin's repeated hour, 02:30 at +02:00
// is 00:30 UT and at +01:00 it is 01:30 UT. In Kolkata 06:08:12 less 05:30 is 00:38:12, and for
// 1850 12:00:00 less 00:53:28 is 11:06:32. The last instant before a change and the first one
// after it are both there, since an error at the border would show in one of them.
const CivilCase civilCases[] = {
    // Berlin, spring: 02:00 to 03:00 is skipped.
    {"Europe/Berlin", 2024, 3, 31, 1, 59, 59, 1, "2024-03-31T01:59:59+01:00", "2024-03-31T00:59:59+00:00", ""},
    {"Europe/Berlin", 2024, 3, 31, 2, 0, 0, 1, "",
     "2024-03-31T02:00:00 does not exist in Europe/Berlin: its clocks go from 02:00 to 03:00 (+01:00 to +02:00)", ""},
    {"Europe/Berlin", 2024, 3, 31, 2, 30, 0, 2, "", "2024-03-31T02:30:00 does not exist", ""},
    {"Europe/Berlin", 2024, 3, 31, 3, 0, 0, 1, "2024-03-31T03:00:00+02:00", "2024-03-31T01:00:00+00:00", ""},
    // Berlin, autumn: 02:00 to 03:00 comes twice.
    {"Europe/Berlin", 2024, 10, 27, 2, 30, 0, 1, "2024-10-27T02:30:00+02:00", "2024-10-27T00:30:00+00:00",
     "occurs twice in Europe/Berlin: the first (+02:00) is taken; --fold 2 takes the second (+01:00)"},
    {"Europe/Berlin", 2024, 10, 27, 2, 30, 0, 2, "2024-10-27T02:30:00+01:00", "2024-10-27T01:30:00+00:00",
     "the second (+01:00) is taken"},
    {"Europe/Berlin", 2024, 10, 27, 3, 0, 0, 2, "2024-10-27T03:00:00+01:00", "2024-10-27T02:00:00+00:00", ""},
    {"Europe/Berlin", 2024, 3, 20, 6, 8, 12, 1, "2024-03-20T06:08:12+01:00", "2024-03-20T05:08:12+00:00", ""},
    // New York, spring and autumn.
    {"America/New_York", 2024, 3, 10, 2, 30, 0, 1, "",
     "does not exist in America/New_York: its clocks go from 02:00 to 03:00 (-05:00 to -04:00)", ""},
    {"America/New_York", 2024, 3, 10, 3, 0, 0, 1, "2024-03-10T03:00:00-04:00", "2024-03-10T07:00:00+00:00", ""},
    {"America/New_York", 2024, 11, 3, 1, 30, 0, 1, "2024-11-03T01:30:00-04:00", "2024-11-03T05:30:00+00:00",
     "the first (-04:00)"},
    {"America/New_York", 2024, 11, 3, 1, 30, 0, 2, "2024-11-03T01:30:00-05:00", "2024-11-03T06:30:00+00:00",
     "the second (-05:00)"},
    // Half an hour off the hour.
    {"Asia/Kolkata", 2024, 3, 20, 6, 8, 12, 1, "2024-03-20T06:08:12+05:30", "2024-03-20T00:38:12+00:00", ""},
    // Moscow: summer time until 2011, +04:00 all year 2011 to 2014, +03:00 since.
    {"Europe/Moscow", 1985, 7, 1, 12, 0, 0, 1, "1985-07-01T12:00:00+04:00", "1985-07-01T08:00:00+00:00", ""},
    {"Europe/Moscow", 1985, 1, 15, 12, 0, 0, 1, "1985-01-15T12:00:00+03:00", "1985-01-15T09:00:00+00:00", ""},
    {"Europe/Moscow", 2012, 1, 15, 12, 0, 0, 1, "2012-01-15T12:00:00+04:00", "2012-01-15T08:00:00+00:00", ""},
    {"Europe/Moscow", 2014, 10, 26, 1, 30, 0, 1, "2014-10-26T01:30:00+04:00", "2014-10-25T21:30:00+00:00",
     "the first (+04:00)"},
    {"Europe/Moscow", 2015, 1, 15, 12, 0, 0, 1, "2015-01-15T12:00:00+03:00", "2015-01-15T09:00:00+00:00", ""},
    // Universal Time on the program's calendar (Julian before 1582), and a negative year.
    {"UTC", 1000, 1, 1, 0, 0, 0, 1, "1000-01-01T00:00:00+00:00", "1000-01-01T00:00:00+00:00", ""},
    {"UTC", -500, 3, 1, 18, 0, 0, 1, "-0500-03-01T18:00:00+00:00", "-0500-03-01T18:00:00+00:00", ""},
    // Before zones: Berlin's local mean time, offset to the second.
    {"Europe/Berlin", 1850, 6, 1, 12, 0, 0, 1, "1850-06-01T12:00:00+00:53:28", "1850-06-01T11:06:32+00:00", ""},
};

TEST(CivilTime, CivilTimesOfZonesAndTheirInstants) {
    const ZoneRules utc = zoneNamed("UTC");
    for (const CivilCase& c : civilCases) {
        const ZoneRules zone = zoneNamed(c.zone);
        const double hour = c.hours + c.minutes / 60 + c.seconds / 3600;
        const std::string what = std::string(c.zone) + " " + std::to_string(c.year) + "-" + std::to_string(c.month) +
                                 "-" + std::to_string(c.day) + " " + std::to_string(hour) + " fold " + std::to_string(c.fold);
        // The clock's reading goes in as a Julian day too, as if it were Universal Time, and the
        // function takes the zone's offset out of it.
        auto found = universalFromCivil(zone, julianDayFromDate(c.year, c.month, c.day, hour), c.fold);
        // An empty civil text marks a refusal; the utc column then holds a piece of the message.
        if (std::string(c.civil).empty()) {
            const std::string* refusal = std::get_if<std::string>(&found);
            ASSERT_NE(refusal, nullptr) << what;
            EXPECT_NE(refusal->find(c.utc), std::string::npos) << what << ": " << *refusal;
            continue;
        }
        const CivilInstant* instant = std::get_if<CivilInstant>(&found);
        ASSERT_NE(instant, nullptr) << what << ": " << std::get<std::string>(found);
        // There and back: the instant written on the zone's clock must give the reading that went
        // in. A double near today's Julian day is only good to about 40 microseconds, so the match
        // depends on the text being rounded to the nearest second.
        EXPECT_EQ(civilTimeText(zone, instant->julianDayUT), c.civil) << what;
        // The same instant on the UTC clock. The check above alone would pass if the offset were
        // wrong in the same way in both directions.
        EXPECT_EQ(civilTimeText(utc, instant->julianDayUT), c.utc) << what;
        // A time that occurs once must have no note at all; for a repeated one a piece of it is
        // enough.
        if (std::string(c.note).empty()) EXPECT_EQ(instant->note, "") << what;
        else EXPECT_NE(instant->note.find(c.note), std::string::npos) << what << ": " << instant->note;
    }
}

TEST(CivilTime, OffsetsAndTheClockDayFollowTheInstant) {
    const ZoneRules berlin = zoneNamed("Europe/Berlin");
    const double winter = julianDayFromDate(2024, 1, 15, 12), summer = julianDayFromDate(2024, 7, 15, 12);
    EXPECT_EQ(utcOffsetHours(berlin, winter), 1);
    EXPECT_EQ(utcOffsetHours(berlin, summer), 2);
    EXPECT_EQ(utcOffsetHours(zoneNamed("Asia/Kolkata"), winter), 5.5);
    // Not compared exactly, because near this day a double moves in steps of about 5e-10 of a day.
    // The tolerance of 1e-9 is under a tenth of a millisecond.
    EXPECT_NEAR(civilFromUniversal(berlin, summer) - summer, 2.0 / 24, 1e-9);
    // 23:30 UT is the next day in Berlin.
    EXPECT_EQ(civilTimeText(berlin, julianDayFromDate(2024, 12, 31, 23.5)), "2025-01-01T00:30:00+01:00");
}

// Within a second of a change the text rounds the instant to its nearest
// second; the offset it writes is the one the moment's utcOffset gives, so
// the two printed side by side never disagree.
TEST(CivilTime, TheTextAndTheOffsetOfAnInstantAgreeBesideAChange) {
    // A moment in Universal Time at which a zone's clocks change. Berlin's two changes are both at
    // 01:00 UT, and New York's in spring, 02:00 at -05:00, is at 07:00 UT.
    struct Change {
        const char* zone;
        double year, month, day, hourUT;
    };
    for (const Change& c : {Change{"Europe/Berlin", 2024, 3, 31, 1}, Change{"Europe/Berlin", 2024, 10, 27, 1},
                            Change{"America/New_York", 2024, 3, 10, 7}}) {
        const ZoneRules zone = zoneNamed(c.zone);
        // The values lie on both sides of the change and of the half second. At -0.3 the instant
        // is still before the change, but its nearest second is the change itself, so the text and
        // the offset could each pick a different side.
        for (double seconds : {-0.9, -0.5, -0.3, -0.0004, 0.0, 0.0004, 0.3, 0.7}) {
            const double instant = julianDayFromDate(c.year, c.month, c.day, c.hourUT + seconds / 3600);
            const std::string text = civilTimeText(zone, instant);
            const double offset = utcOffsetHours(zone, instant);
            // Both zones are whole hours from Universal Time on these days, so the minutes can be
            // written as 00. The sign is put in separately.
            const int hours = static_cast<int>(std::floor(std::fabs(offset)));
            char written[24];
            std::snprintf(written, sizeof written, "%c%02d:00", offset < 0 ? '-' : '+', hours);
            // The last six characters of the text are its offset, such as +01:00.
            EXPECT_EQ(text.substr(text.size() - 6), written) << c.zone << " " << seconds << " s: " << text;
        }
    }
}

TEST(CivilTime, InstantsBeyondTheClockYearsAreRefusedNotBroken) {
    const ZoneRules berlin = zoneNamed("Europe/Berlin");
    // NaN needs its own case, since every comparison with it is false and a plain range check can
    // let it through. The last value is the first day after the last year the clocks reach.
    for (double day : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e300, -1e300,
                       julianDayFromDate(lastClockYear + 1, 1, 1, 0)}) {
        auto found = universalFromCivil(berlin, day, 1);
        ASSERT_TRUE(std::holds_alternative<std::string>(found)) << day;
        EXPECT_NE(std::get<std::string>(found).find("reach the years"), std::string::npos);
        // These two functions have no way to give a reason, so beyond the range they answer with
        // an empty text and an offset of zero.
        EXPECT_EQ(civilTimeText(berlin, day), "") << day;
        EXPECT_EQ(utcOffsetHours(berlin, day), 0) << day;
    }
    // The year before the last one is still accepted, so the refusals above do not come from a
    // limit set too low.
    EXPECT_TRUE(std::holds_alternative<CivilInstant>(
        universalFromCivil(berlin, julianDayFromDate(lastClockYear - 1, 6, 1, 0), 1)));
}

TEST(ZoneRules, NamesAreCheckedBeforeAnyFileIsRead) {
    // A name, and whether its form alone allows it to be looked up. No zone has to exist for this.
    struct NameCase {
        const char* name;
        bool shape;
    };
    for (const NameCase& c : {NameCase{"Europe/Berlin", true}, {"America/Argentina/Buenos_Aires", true},
                              {"Etc/GMT+5", true}, {"EST5EDT", true}, {"", false}, {"/etc/passwd", false},
                              {"../../etc/passwd", false}, {"Europe/../Berlin", false}, {"Europe//Berlin", false},
                              {"Europe/Berlin/", false}, {"zone1970.tab", false}, {"Europe/Berlin ", false}})
        EXPECT_EQ(isZoneNameShape(c.name), c.shape) << c.name;
    // A length limit: the letters are all allowed ones, so only their number can be the reason.
    EXPECT_FALSE(isZoneNameShape(std::string(256, 'A')));
    // "Europe/Nowhere" has a good form but names no zone, so it gets past the check of the form
    // and must fail at the lookup. The message has to repeat the name as it was given.
    for (const char* unknown : {"Europe/Nowhere", "Europe", "../../etc/passwd", "Fixed/UTC+05:00"}) {
        auto zone = ZoneRules::named(unknown);
        ASSERT_TRUE(std::holds_alternative<std::string>(zone)) << unknown;
        EXPECT_NE(std::get<std::string>(zone).find(unknown), std::string::npos);
    }
}

TEST(ZoneRules, LocalIsTheSystemZone) {
    const char* saved = std::getenv("TZ");
    // Copied before TZ is set, since the pointer from getenv may no longer hold the old text
    // afterwards.
    const std::string before = saved != nullptr ? saved : "";
    ::setenv("TZ", "Asia/Kolkata", 1);
    EXPECT_EQ(zoneNamed("local").name(), "Asia/Kolkata");
    ::setenv("TZ", ":America/New_York", 1);
    // TZ may have a colon before the name; it is not part of the zone's name.
    EXPECT_EQ(systemZoneName(), "America/New_York");
    // An unset TZ is not the same as an empty one, so it is removed again if it was not there
    // before. Later tests in this process would otherwise run in New York's zone.
    if (saved != nullptr) ::setenv("TZ", before.c_str(), 1);
    else ::unsetenv("TZ");
}

}  // namespace
}  // namespace orr
