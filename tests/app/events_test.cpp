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

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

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

}  // namespace
}  // namespace orr
