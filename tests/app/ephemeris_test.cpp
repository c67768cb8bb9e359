// The ephemeris command from its command line: its fields, exact read-back,
// the option forms and the refusals.
#include "app/ephemeris_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/calculation.h"
#include "engine/calendar.h"
#include "engine/jupiter_moons.h"
#include "engine/sidereal_time.h"
#include "support/ephemeris_run.h"

namespace orr {
namespace {

using Json = nlohmann::json;
// Handed to the parser and to the command alike, so no result depends on the day the tests run. It
// is the same day as the 1987-4-10 used below.
const std::string today = "04-10-1987";

using Outcome = test::EphemerisOutcome;

// The command line "orramund ephemeris ARGUMENTS" parsed and run as main does.
Outcome run(const std::vector<std::string>& arguments) { return test::runEphemeris(arguments, today, "."); }

// For runs that must succeed silently: a warning on the error stream fails here too, so a test
// that expects one calls run itself. Text that is not JSON makes parse throw, which also fails the
// test.
Json runJson(const std::vector<std::string>& arguments) {
    Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    return Json::parse(outcome.out);
}

// Checks for exactly these keys, given that the list has no duplicates: a lacking key is named,
// and a surplus one shows up as a difference in size, with the object printed.
void expectKeys(const Json& object, const std::vector<std::string>& keys, const std::string& where) {
    for (const std::string& key : keys) EXPECT_TRUE(object.contains(key)) << where << " lacks " << key;
    EXPECT_EQ(object.size(), keys.size()) << where << ": " << object.dump();
}

// The fields shared by the sun, the moon and each body row except Earth's.
const std::vector<std::string> skyKeys = {
    "rightAscension", "raHour", "raMinute", "declination", "decDegree", "decMinute", "constellation",
    "horizonCosine", "riseFlag", "riseTime", "transitTime", "setTime", "riseHour", "riseMinute",
    "transitHour", "transitMinute", "setHour", "setMinute"};

// Takes the first list by value, so skyKeys and orbit stay as they are and calls can be nested to
// join three lists.
std::vector<std::string> with(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

TEST(EphemerisCommand, EveryFieldIsPresent) {
    Json j = runJson({"--date", "1987-4-10"});
    expectKeys(j, {"julianDay", "julianDayUT", "julianDayTT", "julianCenturies", "localSiderealTime", "theory", "observer", "sun", "moon", "bodies",
                   "jupiterMoons"},
               "top level");
    EXPECT_EQ(j["theory"], "faithful");
    expectKeys(j["observer"], {"year", "month", "day", "hour", "latitude", "longitude", "hemisphereSign", "eastLongitude"},
               "observer");
    expectKeys(j["sun"], with(skyKeys, {"meanLongitude", "meanAnomaly", "eccentricity", "obliquity", "trueAnomaly",
                                        "trueLongitude", "distance"}), "sun");
    expectKeys(j["moon"], with(skyKeys, {"name", "meanLongitude", "meanAnomaly", "meanElongation", "latitudeArgument",
                                         "longitude", "latitude", "displayLongitude", "phaseElongation", "phaseAngle",
                                         "illuminatedFraction"}), "moon");
    const std::vector<std::string> orbit = {"number", "name", "meanLongitude", "eccentricity", "inclination",
                                            "perihelionArgument", "nodeLongitude", "semiMajorAxis", "trueAnomaly"};
    ASSERT_EQ(j["bodies"].size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const Json& row = j["bodies"][i];
        EXPECT_EQ(row["number"], i + 1);
        if (i + 1 == body::earth) {
            EXPECT_EQ(row["name"], "EARTH");
            expectKeys(row, orbit, "Earth");
        } else {
            expectKeys(row, with(with(orbit, skyKeys), {"meanAnomaly", "helioLongitude", "geoLongitude", "geoDistance",
                                                        "elongation", "semiDiurnalArc"}), "row " + std::to_string(i + 1));
        }
    }
    EXPECT_EQ(j["bodies"][0]["name"], "MERCURY");
    EXPECT_EQ(j["bodies"][9]["name"], "HALLEY");
    EXPECT_EQ(j["bodies"][3]["constellation"], "TAURUS");
    EXPECT_EQ(j["moon"]["riseFlag"], "  ");
    ASSERT_EQ(j["jupiterMoons"]["moons"].size(), 4u);
    expectKeys(j["jupiterMoons"], {"delta", "moons"}, "jupiterMoons");
    for (const Json& moon : j["jupiterMoons"]["moons"]) expectKeys(moon, {"u", "r", "x", "y", "skyOffset"}, "Galilean moon");
}

TEST(EphemerisCommand, NumbersReadBackAsTheSameDoubles) {
    Json j = runJson({"--date=1987-4-10.25", "--hour=7.3", "--lat=-33.9", "--lon=18.4"});
    EngineState state;
    state.instant = Instant::fromLocalMeanTime(julianDayFromDate(1987, 4, 10.25, 7.3), 0);
    runCalculation(state, ObserverSettings{.latitude = -33.9}, CalculationScope::complete);
    EXPECT_EQ(j["julianDay"].get<double>(), state.instant.julianDayLocalMean(0));
    EXPECT_EQ(j["julianCenturies"].get<double>(), julianCenturiesOf(state.instant.julianDayLocalMean(0)));
    EXPECT_EQ(j["localSiderealTime"].get<double>(), siderealTime(1987, 4, 10.25, 7.3, 18.4));
    // UT is the local mean time less 18.4 degrees of longitude; TT is UT and
    // ΔT, about 55 s in 1987.
    EXPECT_EQ(j["julianDayUT"].get<double>(), j["julianDay"].get<double>() - 18.4 / 360);
    EXPECT_NEAR((j["julianDayTT"].get<double>() - j["julianDayUT"].get<double>()) * 86400, 55.3, 0.3);
    EXPECT_EQ(j["sun"]["trueLongitude"].get<double>(), state.bodies.sun.trueLongitude);
    EXPECT_EQ(j["sun"]["setTime"].get<double>(), state.bodies.sun.setTime);
    EXPECT_EQ(j["moon"]["illuminatedFraction"].get<double>(), state.bodies.moon.illuminatedFraction);
    EXPECT_EQ(j["moon"]["longitude"].get<double>(), state.bodies.moon.longitude);
    for (int i = 1; i <= 10; ++i) {
        const BodyRow& row = state.bodies.rows[static_cast<std::size_t>(i)];
        const Json& got = j["bodies"][i - 1];
        EXPECT_EQ(got["trueAnomaly"].get<double>(), row.trueAnomaly) << i;
        if (i != body::earth) {
            EXPECT_EQ(got["geoDistance"].get<double>(), row.geoDistance) << i;
            EXPECT_EQ(got["declination"].get<double>(), row.declination) << i;
        }
    }
    JupiterMoons moons = computeJupiterMoons(state.instant.julianDayLocalMean(0));
    EXPECT_EQ(j["jupiterMoons"]["delta"].get<double>(), moons.delta);
    EXPECT_EQ(j["jupiterMoons"]["moons"][3]["skyOffset"].get<double>(), moons.moons[3].skyOffset);
}

TEST(EphemerisCommand, OptionFormsAndDefaults) {
    // The observer's longitude is expected as a sign and a magnitude: -75.5 gives hemisphereSign
    // -1 and longitude 75.5.
    struct Case {
        std::vector<std::string> arguments;
        double julianDay, hemisphereSign, longitude, latitude;
    };
    // Julian days begin at noon, so midnight ends in .5: 1987 April 10 at 0 h is 2446895.5, and
    // hour 12 or day 10.5 both add a half to give 2446896.0. A leading minus belongs to the year,
    // so "-1-3-1" is year -1, March 1. Longitude "-0" must still give the sign 1.
    const Case cases[] = {
        {{}, 2446895.5, 1, 0, 50},  // today, hour 0, 50° north, 0°
        {{"--date", "1987-4-10", "--hour", "12", "--lon", "-75.5"}, 2446896.0, -1, 75.5, 50},
        {{"--date=-1-3-1"}, 1720751.5, 1, 0, 50},
        {{"--date", "-1-3-1", "--lat", "-90"}, 1720751.5, 1, 0, -90},
        {{"--date", "1987-4-10.5", "--lon=180"}, 2446896.0, 1, 180, 50},
        {{"--lon", "-0"}, 2446895.5, 1, 0, 50},
        {{"--lat", "10", "--lon=5", "--lat", "-20", "--lon", "-7"}, 2446895.5, -1, 7, -20},  // the last value counts
        {{"--date", "1999-12-31", "--hour", "24", "--lon", "-180"}, 2451544.5, -1, 180, 50},  // 2000 January 1, 0 h
    };
    for (const Case& c : cases) {
        Json j = runJson(c.arguments);
        EXPECT_EQ(j["julianDay"].get<double>(), c.julianDay) << j["observer"].dump();
        EXPECT_EQ(j["observer"]["hemisphereSign"].get<double>(), c.hemisphereSign);
        EXPECT_EQ(j["observer"]["longitude"].get<double>(), c.longitude);
        // Sign times magnitude gives back the signed value: -1 * 75.5 = -75.5.
        EXPECT_EQ(j["observer"]["eastLongitude"].get<double>(), c.hemisphereSign * c.longitude);
        EXPECT_EQ(j["observer"]["latitude"].get<double>(), c.latitude);
    }
}

TEST(EphemerisCommand, RefusalsGiveOneLineAndNothingOnOutput) {
    // The range cases lie just outside limits that are themselves accepted: hour 24, latitude -90
    // and longitudes 180 and -180 pass in the test above, while 24.01, -90.5, 181 and -180.5 are
    // refused here. The others are malformed numbers or dates, missing values, unknown options and
    // stray words.
    const std::vector<std::vector<std::string>> cases = {
        {"--date", "1987-13-10"}, {"--date", "1987-4-0"},  {"--date", "1987-4-32"}, {"--date", "1987-0-1"},
        {"--hour", "24.01"},      {"--hour", "-1"},        {"--lat", "91"},         {"--lat=-90.5"},
        {"--lon", "181"},         {"--lon", "-180.5"},     {"--lat", "abc"},        {"--hour", "12abc"},
        {"--lat="},               {"--hour", " "},         {"--date", "1987-4"},    {"--date", "1987-4-10-3"},
        {"--date", "x-4-10"},     {"--date", "1987--10"},  {"--date", "nan-1-1"},   {"--lat", "inf"},
        {"--format", "xml"},      {"--bogus", "1"},        {"--hour"},              {"1987-4-10"},
        {"--date", ""},           {"--", "x"},             {"--date", "1987-4-10", "--", "--hour"},
        {"--theory", "exact"},   {"--theory", "Precise"}, {"--theory="},
    };
    for (const std::vector<std::string>& arguments : cases) {
        Outcome outcome = run(arguments);
        std::string shown;
        for (const std::string& a : arguments) shown += a + " ";
        EXPECT_EQ(outcome.status, 2) << shown;
        EXPECT_EQ(outcome.out, "") << shown;
        // Must hold before the next check, where size() - 1 would wrap round on an empty text.
        ASSERT_FALSE(outcome.err.empty()) << shown;
        // The first line end is also the last character, so there is exactly one line and it is
        // complete.
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << shown << ": " << outcome.err;
        // rfind with position 0 can match only at the start, which makes this a test of the
        // prefix.
        EXPECT_EQ(outcome.err.rfind("orramund ephemeris: ", 0), 0u) << shown << ": the refusal names the command";
    }
    std::ostringstream out, err;
    StreamOutput output(out);
    // Called directly, past the parser: a request without a date falls back on today's text, and
    // one that cannot be read is refused with the same status 2.
    EXPECT_EQ(runEphemerisCommand(EphemerisRequest{}, "not a date", output, err), 2);
    EXPECT_EQ(out.str(), "");
}

TEST(EphemerisCommand, WordsItDoesNotTakeAreNamedAsBefore) {
    // Whole messages are compared, line end included. In the first case only the option is named,
    // not the "1" after it; in the third, "--" is passed over and the word behind it is named.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus", "1"}, "orramund ephemeris: unknown option --bogus\n"},
        {{"1987-4-10"}, "orramund ephemeris: unexpected argument '1987-4-10'\n"},
        {{"--", "x"}, "orramund ephemeris: unexpected argument 'x'\n"},
    };
    for (const auto& [arguments, message] : cases) EXPECT_EQ(run(arguments).err, message) << arguments.front();
}

// One refusal of a theory that does not exist, for the program, a single
// moment and a table alike.
TEST(EphemerisCommand, AnUnknownTheoryIsRefusedInOneWordingEverywhere) {
    const std::string wording = "--theory: 'exact' is not faithful or precise";
    const CommandLine program = parseCommandLine({"orramund", "--theory", "exact"}, CommandLineContext{today, ".", {}});
    EXPECT_FALSE(program.run);
    EXPECT_EQ(program.exitStatus, 2);
    EXPECT_NE(program.error.find(wording), std::string::npos) << program.error;
    const std::vector<std::string> moment = {"--theory", "exact"};
    const std::vector<std::string> table = {"--from", "1987-4-10", "--to", "1987-4-11", "--step", "1d", "--theory", "exact"};
    for (const auto& arguments : {moment, table}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, "orramund ephemeris: " + wording + "\n");
    }
}

// A record whose numbers another theory gave says so; every other record,
// and every record of the faithful theory, has no source of its own.
TEST(EphemerisCommand, RecordsFromAnotherSourceSaySo) {
    // Jupiter's moons are the faithful formulas' in the precise theory; every
    // body, Pluto in 1700 included (integrated over the whole span), is its own.
    const Json before1885 = runJson({"--date", "1700-6-1", "--theory", "precise"});
    ASSERT_EQ(before1885["theory"], "precise");
    EXPECT_EQ(before1885["jupiterMoons"]["source"], "faithful");
    for (const Json& row : before1885["bodies"])
        EXPECT_FALSE(row.contains("source")) << row["name"];
    EXPECT_FALSE(before1885["sun"].contains("source"));
    EXPECT_FALSE(before1885["moon"].contains("source"));
    for (const auto& arguments : {std::vector<std::string>{"--date", "1700-6-1"},
                                  std::vector<std::string>{"--date", "500-6-1", "--theory", "precise"}}) {
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.out.find("\"source\""), std::string::npos) << arguments[1];
    }
}

TEST(EphemerisCommand, TheTheoryThatAnsweredIsNamed) {
    // The precise theory: the same fields, the apparent sky, marked pages.
    Json precise = runJson({"--date", "1987-4-10", "--theory", "precise"});
    Json faithful = runJson({"--date", "1987-4-10", "--theory=faithful"});
    EXPECT_EQ(precise["theory"], "precise");
    EXPECT_EQ(faithful["theory"], "faithful");
    // The whole output is compared, so leaving out --theory must mean the faithful theory in every
    // field.
    EXPECT_EQ(faithful.dump(), runJson({"--date", "1987-4-10"}).dump());
    EXPECT_EQ(precise["sun"].size(), faithful["sun"].size());
    // In hours: 1 + 12/60 + 22.04/3600 = 1.206122. The tolerance of 1e-6 hours is about 0.004
    // seconds of time.
    EXPECT_NEAR(precise["sun"]["rightAscension"].get<double>(), 1.206122, 1e-6);  // 1h12m22.0s apparent
    EXPECT_NE(precise["localSiderealTime"], faithful["localSiderealTime"]);
    Outcome text = run({"--date", "1987-4-10", "--theory", "precise", "--format", "text"});
    EXPECT_NE(text.out.find("PRECISE THEORY"), std::string::npos);
    // The mark must be absent from faithful pages, or finding it above would prove nothing.
    EXPECT_EQ(run({"--date", "1987-4-10", "--format", "text"}).out.find("PRECISE"), std::string::npos);

    // Beyond the precise theory's years: the faithful answer, named so, a
    // warning line and success.
    Outcome far = run({"--date", "500-4-10", "--theory", "precise"});
    // Falling back still counts as success, so a caller learns of it from the theory field and the
    // warning, not from the status.
    EXPECT_EQ(far.status, 0);
    EXPECT_EQ(Json::parse(far.out)["theory"], "faithful");
    // Apart from the warning, the answer must equal a plain faithful run for that date, field by
    // field.
    EXPECT_EQ(Json::parse(far.out).dump(), runJson({"--date", "500-4-10"}).dump());
    EXPECT_NE(far.err.find("warning"), std::string::npos);
    EXPECT_EQ(far.err.find('\n'), far.err.size() - 1);
}

TEST(EphemerisCommand, TextFormatGivesThreePagesOfTheSameRun) {
    Outcome outcome = run({"--date", "1987-4-10", "--format", "text"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::vector<std::string> pages;
    std::size_t start = 0;
    // Pages are separated by a form feed and a line end; start moves on by 2 to skip both. The
    // last page has no separator after it, so it is added after the loop: two separators make
    // three pages.
    for (std::size_t at; (at = outcome.out.find("\f\n", start)) != std::string::npos; start = at + 2)
        pages.push_back(outcome.out.substr(start, at - start));
    pages.push_back(outcome.out.substr(start));
    ASSERT_EQ(pages.size(), 3u);
    for (const std::string& page : pages) {
        std::size_t lines = 0;
        // The comparison adds 1 for each line end, so 25 also requires the page's last line to be
        // ended.
        for (char c : page) lines += c == '\n';
        EXPECT_EQ(lines, 25u);
    }
    EXPECT_NE(outcome.out.find("TAURUS"), std::string::npos);  // Mars's constellation on a page
}

// Arguments made of the characters the parser looks at: every call ends in a
// JSON object or in one refusal line with nothing printed.
TEST(EphemerisCommand, ScrambledArgumentsEndInAnObjectOrARefusal) {
    // The minus and equals signs are repeated so that they are drawn more often than the other
    // characters.
    const std::string alphabet = "--==-e.0123456789 xE+";
    // The empty name yields words made of the alphabet alone, which may be bare arguments, or
    // nothing at all.
    const std::vector<std::string> names = {"--date", "--hour", "--lat", "--lon", "--date=", "--lat=", ""};
    // A fixed seed repeats the same 400 trials on each run. The generator's sequence is set by the
    // C++ standard, and taking remainders avoids the distributions, whose results differ between
    // libraries.
    std::mt19937 random(1987);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<std::string> arguments;
        // Up to three words, each a name followed by up to nine characters. A trial with no words
        // is valid and takes the defaults.
        for (int n = static_cast<int>(random() % 4); n > 0; --n) {
            std::string word = names[random() % names.size()];
            for (int k = static_cast<int>(random() % 10); k > 0; --k) word += alphabet[random() % alphabet.size()];
            arguments.push_back(word);
        }
        Outcome outcome = run(arguments);
        if (outcome.status == 0) {
            // parse throws on broken JSON, so output cut short would fail the test as well.
            EXPECT_TRUE(Json::parse(outcome.out).is_object());
        } else {
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1);
        }
    }
}

// Beyond the years where the theory's numbers stay finite a moment is
// refused, naming the first field that is not a number and those years; at
// their edges every value is still printed.
TEST(EphemerisCommand, MomentsWithoutFiniteNumbersAreRefused) {
    // These years are well-formed numbers, exponents included, so it is their size that gets them
    // refused. 35000 and -50000 lie a little outside the range that the message must quote.
    for (const char* date : {"1e300-1-1", "-1e300-1-1", "100000-6-15", "35000-6-1", "-50000-6-1"}) {
        for (const char* format : {"json", "text"}) {
            // Nothing may be printed in either format, so the numbers have to be checked before
            // the first output is written.
            Outcome outcome = run({"--date", date, "--format", format});
            EXPECT_EQ(outcome.status, 2) << date;
            EXPECT_EQ(outcome.out, "") << date;
            EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
            EXPECT_NE(outcome.err.find("-49058 to 34690"), std::string::npos) << outcome.err;
        }
    }
    EXPECT_NE(run({"--date", "100000-6-15"}).err.find("bodies[4].trueAnomaly"), std::string::npos);
    for (const char* date : {"-9999-1-1", "34690-12-31", "-49058-1-1"}) {
        // Hour 24 moves each date to its very end, so 34690-12-31 is tried at the last moment of
        // the last year allowed.
        Outcome outcome = run({"--date", date, "--hour", "24"});
        EXPECT_EQ(outcome.status, 0) << date << outcome.err;
        // JSON has no way to write NaN or infinity, and nlohmann's library prints null for them,
        // so the word would give away a value that is not finite.
        EXPECT_EQ(outcome.out.find("null"), std::string::npos) << date;
    }
}

}  // namespace
}  // namespace orr
