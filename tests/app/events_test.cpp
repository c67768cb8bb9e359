// The events command: its refusals, its four formats with the same fields, a
// calendar that Python's icalendar reads back with stable UIDs, and the
// fall-back beyond the precise theory's reach.
#include "app/events_command.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/test_machine.h"
#include "support/text_lines.h"

namespace orr {
namespace {

struct EventsRun {
    int status;
    std::string out, err;
};

EventsRun runEvents(std::vector<std::string> words) {
    std::ostringstream out, err;
    StreamOutput output(out);
    const int status = runEventsCommand(words, output, err);
    return {status, out.str(), err.str()};
}

using test::linesOf;

TEST(EventsCommand, RefusesBadInputOnOneLineWithNothingOnStdout) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--from", "2027-01-01"},
        {"--from", "2027-12-31", "--to", "2027-01-01"},                        // reversed
        {"--from", "2027-02-30", "--to", "2027-03-01"},                        // no such date
        {"--from", "2027-1-1x", "--to", "2027-03-01"},
        {"--from", "-1000000-01-01", "--to", "2027-03-01"},                    // a million years
        {"--from", "1000-01-01", "--to", "4100-01-01"},                        // longer than 3000 years
        {"--from", "2027-01-01", "--to", "2027-02-01", "--kinds", "phases,eclipses"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--kinds", ""},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--bodies", "MOON,VULCAN"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--kinds", "rise-set"},  // no place
        {"--from", "2027-01-01", "--to", "2027-02-01", "--lat", "91", "--kinds", "twilight"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--lon", "nan"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--within", "-1"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--within", "inf"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--theory", "exact"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--format", "xml"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "--colour"},
        {"--from", "2027-01-01", "--to", "2027-02-01", "stray"},
        {"--from", "0005-01-01", "--to", "0005-02-01", "--format", "ics", "--theory", "faithful"},  // fine
    };
    for (std::size_t i = 0; i + 1 < cases.size(); ++i) {
        const EventsRun run = runEvents(cases[i]);
        EXPECT_EQ(run.status, 2) << i;
        EXPECT_EQ(run.out, "") << i;
        EXPECT_EQ(linesOf(run.err).size(), 1u) << i << ": " << run.err;
        EXPECT_EQ(run.err.rfind("orramund events: ", 0), 0u) << run.err;
    }
    const EventsRun early = runEvents({"--from", "-0005-01-01", "--to", "-0005-02-01", "--format", "ics",
                                       "--theory", "faithful", "--kinds", "phases"});
    EXPECT_EQ(early.status, 2);
    EXPECT_EQ(early.out, "");
    EXPECT_EQ(runEvents(cases.back()).status, 0);
}

TEST(EventsCommand, CsvAndJsonLinesCarryTheSameFieldsInOrder) {
    const std::vector<std::string> span = {"--from", "2027-02-01", "--to", "2027-02-28", "--kinds", "phases,lunar-distance"};
    auto with = [&](std::string format) {
        std::vector<std::string> words = span;
        words.insert(words.end(), {"--format", format});
        return runEvents(words);
    };
    const EventsRun csv = with("csv"), jsonl = with("jsonl"), text = with("text");
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> rows = linesOf(csv.out), objects = linesOf(jsonl.out);
    EXPECT_EQ(rows.front(), "instantUT,julianDayUT,julianDayTT,kind,detail,bodies,value,theory");
    ASSERT_EQ(rows.size(), objects.size() + 1);
    ASSERT_EQ(linesOf(text.out).size(), rows.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const nlohmann::ordered_json j = nlohmann::ordered_json::parse(objects[i]);
        std::vector<std::string> keys;
        for (const auto& item : j.items()) keys.push_back(item.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"instantUT", "julianDayUT", "julianDayTT", "kind", "detail",
                                                  "bodies", "value", "theory"}));
        EXPECT_EQ(rows[i + 1].substr(0, 20), j["instantUT"].get<std::string>());
        EXPECT_EQ(j["theory"], "precise");
        EXPECT_EQ(j["value"].is_null(), j["kind"] == "phase");
    }
    // The full moon of 2027 February 20, at 23:23:33 UT by conjunct's 23:24:48.6 TT.
    EXPECT_NE(csv.out.find("2027-02-20T23:23:"), std::string::npos) << csv.out;
}

TEST(EventsCommand, ACalendarThatIcalendarReadsWithStableUids) {
    const std::vector<std::string> words = {"--from", "2027-03-01", "--to", "2027-03-31", "--lat", "52",
                                            "--lon", "13", "--kinds", "phases,seasons,twilight", "--format", "ics"};
    const EventsRun first = runEvents(words), again = runEvents(words);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    test::TempDirectory dir;
    const auto path = dir.path() / "events.ics";
    std::ofstream(path, std::ios::binary) << first.out;
    // Every VEVENT has a UID of its own and a DTSTART in UT.
    const std::string script =
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "events = cal.walk('VEVENT')\n"
        "uids = [str(e['UID']) for e in events]\n"
        "assert len(uids) == len(set(uids)) > 60, uids\n"
        "assert all(e.decoded('DTSTART').utcoffset().total_seconds() == 0 for e in events)\n"
        "assert any('full' in str(e['SUMMARY']) for e in events)\n"
        "print(len(events))\n";
    const auto scriptPath = dir.path() / "check.py";
    std::ofstream(scriptPath) << script;
    const std::string command = "/usr/bin/python3 '" + scriptPath.string() + "' '" + path.string() + "' >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << first.out.substr(0, 400);
    // A shorter span gives the same events the same UIDs.
    std::vector<std::string> shorter = words;
    shorter[3] = "2027-03-10";
    const EventsRun part = runEvents(shorter);
    for (const std::string& line : linesOf(part.out)) {
        if (line.rfind("UID:", 0) == 0) {
            EXPECT_NE(first.out.find(line), std::string::npos) << line;
        }
    }
}

TEST(EventsCommand, BeyondThePreciseReachTheFaithfulTheoryAnswersWithAWarning) {
    const EventsRun run = runEvents({"--from", "2999-12-01", "--to", "3000-01-31", "--kinds", "phases", "--format", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("warning"), std::string::npos);
    EXPECT_EQ(linesOf(run.err).size(), 1u);
    const std::vector<std::string> rows = linesOf(run.out);
    ASSERT_GT(rows.size(), 6u);
    EXPECT_NE(rows[1].find(",precise"), std::string::npos);
    EXPECT_NE(rows.back().find(",faithful"), std::string::npos);
    const EventsRun inside = runEvents({"--from", "2027-01-01", "--to", "2027-01-31", "--kinds", "phases"});
    EXPECT_EQ(inside.err, "");
    // The faithful Moon has no distance: said, not left silent.
    const EventsRun faithful = runEvents({"--from", "2027-01-01", "--to", "2027-01-31", "--kinds",
                                          "lunar-distance,phases", "--theory", "faithful"});
    EXPECT_EQ(faithful.status, 0);
    EXPECT_NE(faithful.err.find("no perigee or apogee"), std::string::npos) << faithful.err;
    EXPECT_EQ(faithful.out.find("perigee"), std::string::npos);
    const EventsRun help = runEvents({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--within"), std::string::npos);
}

std::vector<nlohmann::ordered_json> objectsOf(const std::string& jsonl) {
    std::vector<nlohmann::ordered_json> objects;
    for (const std::string& line : linesOf(jsonl)) objects.push_back(nlohmann::ordered_json::parse(line));
    return objects;
}

// The eclipses of 2024 as JSON lines: each lunar one with its magnitudes and
// contacts (null where its type has none), each solar one with gamma; with
// a place, whether the Moon is up at each contact and what is seen of the
// Sun's (null where nothing is), without one neither.
TEST(EventsCommand, EclipsesCarryTheirContactsGammaAndWhatThePlaceSees) {
    const std::vector<std::string> year = {"--from", "2024-01-01", "--to", "2024-12-31", "--kinds",
                                           "solar-eclipses,lunar-eclipses", "--format", "jsonl"};
    const EventsRun anywhere = runEvents(year);
    ASSERT_EQ(anywhere.status, 0) << anywhere.err;
    const std::vector<nlohmann::ordered_json> events = objectsOf(anywhere.out);
    ASSERT_EQ(events.size(), 4u);
    const std::vector<std::vector<std::string>> want = {{"lunar-eclipse", "penumbral", "MOON", "2024-03-25"},
                                                        {"solar-eclipse", "total", "SUN+MOON", "2024-04-08"},
                                                        {"lunar-eclipse", "partial", "MOON", "2024-09-18"},
                                                        {"solar-eclipse", "annular", "SUN+MOON", "2024-10-02"}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        const nlohmann::ordered_json& e = events[i];
        EXPECT_EQ(e["kind"], want[i][0]);
        EXPECT_EQ(e["detail"], want[i][1]);
        EXPECT_EQ(e["bodies"], want[i][2]);
        EXPECT_EQ(e["instantUT"].get<std::string>().substr(0, 10), want[i][3]);
        EXPECT_EQ(e["theory"], "precise");
        EXPECT_FALSE(e.contains("local") || e.contains("contactsAboveHorizon")) << e.dump();
        EXPECT_EQ(e.contains("gamma"), want[i][0] == "solar-eclipse");
        EXPECT_EQ(e.contains("contacts"), want[i][0] == "lunar-eclipse");
    }
    const nlohmann::ordered_json& partial = events[2];
    EXPECT_NEAR(partial["value"].get<double>(), partial["umbralMagnitude"].get<double>(), 1e-12);
    EXPECT_TRUE(partial["contacts"]["U2"].is_null());
    EXPECT_TRUE(partial["contacts"]["U1"].is_string());
    EXPECT_EQ(partial["contacts"]["greatest"], partial["instantUT"]);
    EXPECT_NEAR(events[1]["gamma"].get<double>(), 0.343, 0.002);

    std::vector<std::string> dallas = year;
    dallas.insert(dallas.end(), {"--lat", "32.78", "--lon", "-96.80"});
    const EventsRun there = runEvents(dallas);
    ASSERT_EQ(there.status, 0) << there.err;
    const std::vector<nlohmann::ordered_json> seen = objectsOf(there.out);
    ASSERT_EQ(seen.size(), 4u);
    const nlohmann::ordered_json& totality = seen[1]["local"];
    EXPECT_EQ(totality["maximum"].get<std::string>().substr(0, 16), "2024-04-08T18:42") << totality.dump();
    EXPECT_GT(totality["magnitude"].get<double>(), 1);
    EXPECT_TRUE(seen[3]["local"].is_null()) << "the annular eclipse of October is not seen from Dallas";
    EXPECT_TRUE(seen[0]["contactsAboveHorizon"]["P1"].is_boolean()) << seen[0].dump();
    EXPECT_TRUE(seen[2]["contactsAboveHorizon"]["U2"].is_null());
}

TEST(EventsCommand, EclipsesAreFoundByDefaultAndTheFaithfulTheorySaysItFindsNone) {
    const EventsRun day = runEvents({"--from", "2024-04-08", "--to", "2024-04-08"});
    ASSERT_EQ(day.status, 0) << day.err;
    EXPECT_NE(day.out.find("solar-eclipse"), std::string::npos) << day.out;
    EXPECT_NE(day.out.find("SUN+MOON"), std::string::npos);
    const EventsRun faithful = runEvents({"--from", "2024-04-08", "--to", "2024-04-08", "--kinds",
                                          "solar-eclipses,phases", "--theory", "faithful"});
    EXPECT_EQ(faithful.status, 0);
    EXPECT_NE(faithful.err.find("finds no eclipse"), std::string::npos) << faithful.err;
    EXPECT_EQ(faithful.out.find("eclipse"), std::string::npos);
    EXPECT_NE(faithful.out.find("new"), std::string::npos);
}

}  // namespace
}  // namespace orr
