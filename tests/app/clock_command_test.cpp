// The ephemeris command on the user's clock: the moment typed on a zone's
// clock, its civil fields and columns, the refusals, and the Naval
// Observatory's sunrise and sunset table for Atlanta reproduced on its clock.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/ephemeris_command.h"
#include "app/options.h"
#include "support/ephemeris_run.h"

namespace orr {
namespace {

using Json = nlohmann::json;
// Handed to every run as the current date, so that the cases without --date do not hang on the day
// the tests are run.
const std::string today = "04-10-1987";

using Outcome = test::EphemerisOutcome;

// "orramund ephemeris ARGUMENTS" parsed and run as main does, with the
// build tree's data folder (its gazetteer).
Outcome run(const std::vector<std::string>& arguments) {
    return test::runEphemeris(arguments, today, ORRAMUND_BUILD_DATA_DIR);
}

// With no wantErr the run must leave the error stream empty, so an unexpected notice fails the
// test too; otherwise wantErr need only be a piece of what was written. A refused run returns a
// null Json instead of parsing its output.
Json runJson(const std::vector<std::string>& arguments, const std::string& wantErr = "") {
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    if (wantErr.empty()) EXPECT_EQ(outcome.err, "");
    else EXPECT_NE(outcome.err.find(wantErr), std::string::npos) << outcome.err;
    return outcome.status == 0 ? Json::parse(outcome.out) : Json();
}

// The cells of a CSV row without quoted text, its CR LF dropped.
std::vector<std::string> cellsOf(std::string row) {
    if (!row.empty() && row.back() == '\r') row.pop_back();
    std::vector<std::string> cells;
    std::istringstream split(row);
    // std::getline yields no cell after a final comma, so a row ending in an empty cell would come
    // out one short. The rows read here end in the theory column.
    for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
    return cells;
}

// A refusal must reach a script cleanly: status 2, nothing on standard output, and a single line
// of error that names the trouble.
TEST(ClockCommand, BadClockInputIsOneLineStatusTwoAndNoOutput) {
    struct Bad {
        std::vector<std::string> arguments;
        const char* piece;
    };
    // Days one and two, 29 and 30 March, have a valid 02:30, and only the third fails. A table
    // written row by row as it is computed would already have put out two rows, which the empty
    // output check below would catch.
    const std::vector<std::string> table = {"--from", "2024-3-29", "--to", "2024-4-2", "--step", "1d", "--hour", "2.5"};
    auto tableWith = [&](std::vector<std::string> more) {
        std::vector<std::string> all = table;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Berlin's clocks go from 02:00 straight to 03:00 on 31 March 2024, and New York's do the same
    // on 10 March, so 02:30 and 02:15 never show there. The New York case takes its zone from
    // --place, and --utc with --tz is tried in both orders.
    const Bad cases[] = {
        {{"--tz", "Europe/Nowhere"}, "--tz: unknown time zone 'Europe/Nowhere'"},
        {{"--tz", "../../../etc/passwd"}, "not a time zone name"},
        {{"--date", "2024-3-31", "--hour", "2.5", "--tz", "Europe/Berlin"},
         "2024-03-31T02:30:00 does not exist in Europe/Berlin"},
        {{"--date", "2024-3-10", "--hour", "2.25", "--place", "New York"}, "does not exist in America/New_York"},
        {{"--utc", "--tz", "UTC"}, "--utc and --tz"},
        {{"--tz", "UTC", "--utc"}, "--utc and --tz"},
        {{"--place", "Springfield"}, "'Springfield' names 8 places"},
        {{"--place", "Atlantis Under The Sea"}, "unknown place"},
        {{"--fold", "3", "--tz", "Europe/Berlin"}, "--fold: expected 1 or 2"},
        {{"--fold", "2"}, "--fold chooses between"},
        {{"--date", "40000-1-1", "--utc"}, "reach the years"},
        // A table whose third day's hour is skipped writes no row at all.
        {tableWith({"--tz", "Europe/Berlin"}), "2024-03-31T02:30:00 does not exist"},
        {tableWith({"--tz", "Nowhere"}), "unknown time zone"},
    };
    for (const Bad& c : cases) {
        const Outcome outcome = run(c.arguments);
        std::string line;
        for (const std::string& a : c.arguments) line += a + " ";
        EXPECT_EQ(outcome.status, 2) << line;
        EXPECT_EQ(outcome.out, "") << line;
        EXPECT_NE(outcome.err.find(c.piece), std::string::npos) << line << ": " << outcome.err;
        // The first newline must also be the last character, which makes the message exactly one
        // line. An empty message would satisfy this as well, npos being equal to 0 - 1, so the
        // search for the piece above is needed beside it.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << line << ": " << outcome.err;
    }
}

TEST(ClockCommand, TheHourTypedIsTheClocksAndTheMomentCarriesItsCivilFields) {
    // 6.1366666666667 hours is 6 h 8.2 min, or 06:08:12 on a clock an hour ahead of UT.
    const Json berlin = runJson({"--date", "2024-3-20", "--hour", "6.1366666666667", "--tz", "Europe/Berlin",
                                 "--lat", "52.52", "--lon", "13.405"});
    EXPECT_EQ(berlin["civilTime"], "2024-03-20T06:08:12+01:00");
    EXPECT_EQ(berlin["observer"]["zone"], "Europe/Berlin");
    EXPECT_EQ(berlin["observer"]["utcOffset"], 1.0);
    // 05:08:12 UT; the program's own julianDay is the local mean time 53.6 minutes later.
    const double ut = berlin["julianDayUT"];
    // 2460389.5 is 0h UT on 20 March 2024, so the difference in seconds is the UT time of day.
    EXPECT_NEAR((ut - 2460389.5) * 86400, 5 * 3600 + 8 * 60 + 12, 0.01);
    // A day of local mean time answers to 360 degrees of longitude: 13.405 / 360 is 0.0372 day,
    // the 53.6 minutes above.
    EXPECT_NEAR((berlin["julianDay"].get<double>() - ut) * 360, 13.405, 1e-6);
    // The observer's hour is local mean time, not the hour typed: 6.1367 less the zone's hour,
    // plus 13.405 / 15 = 0.8937 h for the longitude, gives 6.0303.
    EXPECT_NEAR(berlin["observer"]["hour"].get<double>(), 6.1366666666667 - 1 + 13.405 / 15, 1e-6);
    // Each event time has its twin on the clock, right after it.
    for (const Json& record : {berlin["sun"], berlin["moon"], berlin["bodies"][3]}) {
        // The civil text has fixed places, used throughout these tests: the date and T fill 0 to
        // 10, the hour starts at 11, the minutes at 14, the seconds at 17 and the offset at 19.
        const std::string rise = record["riseTimeCivil"];
        EXPECT_EQ(rise.substr(0, 11), "2024-03-20T") << rise;
        EXPECT_EQ(rise.substr(19), "+01:00") << rise;
        EXPECT_TRUE(record.contains("transitTimeCivil") && record.contains("setTimeCivil"));
    }
    const Json& sun = berlin["sun"];
    const double riseLocalMean = sun["riseTime"];
    const std::string rise = sun["riseTimeCivil"];
    const double riseOnClock = std::stod(rise.substr(11, 2)) + std::stod(rise.substr(14, 2)) / 60 +
                               std::stod(rise.substr(17, 2)) / 3600;
    // From local mean time to the clock is the same sum reversed: 1 - 0.8937 = 0.1063 h, some 6.4
    // minutes later. The civil text holds whole seconds, hence the tolerance of one second.
    EXPECT_NEAR(riseOnClock, riseLocalMean + 1 - 13.405 / 15, 1.0 / 3600);
    EXPECT_FALSE(berlin["bodies"][2].contains("riseTimeCivil"));  // the Earth has no events

    // Without a zone, a place or --utc there is no clock, and none of the civil fields may appear.
    const Json plain = runJson({"--date", "2024-3-20", "--hour", "6", "--lat", "52.52", "--lon", "13.405"});
    EXPECT_FALSE(plain.contains("civilTime"));
    EXPECT_FALSE(plain["observer"].contains("zone"));
    EXPECT_FALSE(plain["sun"].contains("riseTimeCivil"));
}

TEST(ClockCommand, RepeatedHourTakesTheFirstAndSaysSoOrTheSecondWithFold) {
    const std::vector<std::string> moment = {"--date", "2024-10-27", "--hour", "2.5", "--tz", "Europe/Berlin"};
    // An ambiguous hour is no refusal: the run succeeds with status 0, and the notice on the error
    // stream tells which of the two was taken.
    const Json first = runJson(moment, "2024-10-27T02:30:00 occurs twice in Europe/Berlin: the first (+02:00)");
    std::vector<std::string> second = moment;
    second.insert(second.end(), {"--fold", "2"});
    const Json later = runJson(second, "the second (+01:00) is taken");
    EXPECT_EQ(first["civilTime"], "2024-10-27T02:30:00+02:00");
    EXPECT_EQ(later["civilTime"], "2024-10-27T02:30:00+01:00");
    // 02:30 at +02:00 is 00:30 UT and at +01:00 is 01:30 UT, one hour apart. The tolerance is
    // about twice the spacing of doubles at this size of Julian Day, so it can hardly be made
    // tighter.
    EXPECT_NEAR(later["julianDayUT"].get<double>() - first["julianDayUT"].get<double>(), 1.0 / 24, 1e-9);
    // Fold 2 of an hour that occurs once is that hour.
    EXPECT_EQ(runJson({"--date", "2024-10-26", "--hour", "2.5", "--tz", "Europe/Berlin", "--fold", "2"})["civilTime"],
              "2024-10-26T02:30:00+02:00");
}

TEST(ClockCommand, PlaceGivesLatitudeLongitudeAndZoneEachOverridable) {
    const Json saoPaulo = runJson({"--place", "são paulo", "--date", "2024-6-1", "--hour", "12"});
    EXPECT_NEAR(saoPaulo["observer"]["latitude"].get<double>(), -23.55, 0.01);
    EXPECT_NEAR(saoPaulo["observer"]["eastLongitude"].get<double>(), -46.64, 0.01);
    EXPECT_EQ(saoPaulo["observer"]["zone"], "America/Sao_Paulo");
    EXPECT_EQ(saoPaulo["civilTime"], "2024-06-01T12:00:00-03:00");
    // Only what is given is replaced: the latitude and the zone are the options', while the
    // longitude remains Berlin's.
    const Json overridden = runJson({"--place", "Berlin", "--lat", "10", "--tz", "Asia/Kolkata", "--date", "2024-6-1"});
    EXPECT_EQ(overridden["observer"]["latitude"], 10.0);
    EXPECT_NEAR(overridden["observer"]["eastLongitude"].get<double>(), 13.41, 0.01);
    EXPECT_EQ(overridden["observer"]["zone"], "Asia/Kolkata");
    // --utc displaces the zone that the place would bring but leaves its coordinates alone.
    const Json utc = runJson({"--place", "new york", "--utc", "--date", "2024-6-1", "--hour", "3"});
    EXPECT_EQ(utc["observer"]["zone"], "UTC");
    EXPECT_EQ(utc["civilTime"], "2024-06-01T03:00:00+00:00");
    EXPECT_NEAR(utc["observer"]["latitude"].get<double>(), 40.71, 0.01);
}

TEST(ClockCommand, TablesCarryTheClockColumnsAndStepOnTheClock) {
    // Across New York's spring change, every row at noon on the clock.
    const Outcome table = run({"--from", "2024-3-9", "--to", "2024-3-11", "--step", "1d", "--hour", "12", "--place",
                               "New York", "--bodies", "sun", "--fields", "transitTime,setTime,riseFlag"});
    ASSERT_EQ(table.status, 0) << table.err;
    std::istringstream lines(table.out);
    std::string header, row;
    std::getline(lines, header);
    // Each time asked for is followed by its civil twin, while riseFlag, which is no time, has
    // none. The clock's own three columns come before the fields.
    EXPECT_EQ(header, "julianDay,year,month,day,hour,body,civilTime,utcOffset,zone,"
                      "transitTime,transitTimeCivil,setTime,setTimeCivil,riseFlag,julianDayUT,julianDayTT,theory\r");
    std::vector<std::string> civil;
    while (std::getline(lines, row)) civil.push_back(cellsOf(row).at(6));
    // The hour stays at 12 while the offset moves from -05:00 to -04:00, so the first step is 23
    // hours long, from 17:00 UT to 16:00 UT the next day. Steps of a fixed 24 hours would give
    // 13:00 on the second row.
    EXPECT_EQ(civil, (std::vector<std::string>{"2024-03-09T12:00:00-05:00", "2024-03-10T12:00:00-04:00",
                                               "2024-03-11T12:00:00-04:00"}));
    // Where the Sun never sets its rising and setting have no time on the clock; the transit has.
    const Json north = runJson({"--date", "2024-6-21", "--hour", "12", "--lat", "80", "--utc"});
    EXPECT_EQ(north["sun"]["riseFlag"], "NS");
    EXPECT_TRUE(north["sun"]["riseTimeCivil"].is_null());
    EXPECT_TRUE(north["sun"]["setTimeCivil"].is_null());
    EXPECT_TRUE(north["sun"]["transitTimeCivil"].is_string());
    const Outcome jsonl = run({"--from", "2024-6-21", "--to", "2024-6-21", "--step", "1d", "--utc", "--bodies", "sun",
                               "--fields", "setTime", "--format", "jsonl"});
    ASSERT_EQ(jsonl.status, 0) << jsonl.err;
    // The span is a single day, so the output is one record; a second line would make the parse
    // throw.
    const Json line = Json::parse(jsonl.out);
    // One field was asked for, so the body holds just that field and its twin.
    EXPECT_EQ(line["sun"].size(), 2u) << line.dump();
    EXPECT_TRUE(line["sun"].contains("setTimeCivil"));
    EXPECT_EQ(line["observer"]["zone"], "UTC");
}

// "07:43" as minutes of the day.
int minutesOf(const std::string& hhmm) { return std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(3, 2)); }

TEST(ClockCommand, NavalObservatorySunriseAndSunsetForAtlanta2007WithinAMinute) {
    std::ifstream fixture(std::string(ORRAMUND_SOURCE_DIR) + "/tests/data/usno_atlanta_2007_sun.txt");
    ASSERT_TRUE(fixture);
    // Each line of the fixture has the date in its first ten characters, the rise at 11 and the
    // set at 17, each as hh:mm. The date is written as in the civil times, so a piece of those
    // serves as the key below.
    std::map<std::string, std::pair<std::string, std::string>> table;  // date: rise, set (EST)
    for (std::string line; std::getline(fixture, line);)
        if (!line.empty() && line[0] != '#') table[line.substr(0, 10)] = {line.substr(11, 5), line.substr(17, 5)};
    ASSERT_EQ(table.size(), 365u);
    // The table's place (W084 25, N33 46) and clock (Eastern Standard Time all year).
    const Outcome run2007 = run({"--from", "2007-1-1", "--to", "2007-12-31", "--step", "1d", "--hour", "12", "--tz", "EST",
                                 "--lat", "33.7667", "--lon", "-84.4167", "--theory", "precise", "--bodies", "sun",
                                 "--fields", "riseTime,setTime"});
    ASSERT_EQ(run2007.status, 0) << run2007.err;
    std::istringstream rows(run2007.out);
    std::string row;
    std::getline(rows, row);
    int days = 0;
    while (std::getline(rows, row)) {
        const std::vector<std::string> cells = cellsOf(row);
        // Nine columns up to zone, two times with their twins, and three closing columns make 16;
        // that puts the civil rise at 10 and the civil set at 12.
        ASSERT_EQ(cells.size(), 16u) << row;
        const std::string& riseCivil = cells[10];
        const std::string& setCivil = cells[12];
        // at() throws for a date the table lacks, where operator[] would quietly add an empty
        // entry.
        const auto& [rise, set] = table.at(riseCivil.substr(0, 10));
        // The table's minutes are rounded: within a minute of its figure.
        for (const auto& [ours, theirs] : {std::pair{riseCivil, rise}, std::pair{setCivil, set}}) {
            // Our time keeps its seconds and the table's has none: against 07:43, anything from
            // 07:42:00 to 07:44:00 passes.
            const double seconds = minutesOf(ours.substr(11, 5)) * 60 + std::stoi(ours.substr(17, 2));
            EXPECT_LE(std::fabs(seconds - minutesOf(theirs) * 60), 60) << ours << " against " << theirs;
            EXPECT_EQ(ours.substr(19), "-05:00");
        }
        ++days;
    }
    // Without this count a run that wrote only a header, or stopped early, would pass with few
    // comparisons or none.
    EXPECT_EQ(days, 365);
}

}  // namespace
}  // namespace orr
