// Tables of many moments: each row is the single moment's output, the bytes
// do not depend on the threads or the slicing, and bad requests are refused
// with one line and nothing written.
#include <gtest/gtest.h>
#include <chrono>
#include <unistd.h>
#include <sys/wait.h>
#include <signal.h>
#include <pty.h>
#include <poll.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/ephemeris_command.h"
#include "app/options.h"
#include "ephemeris/table_progress.h"
#include "engine/sky_fields.h"
#include "support/test_machine.h"
#include "support/text_lines.h"

namespace orr {
namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;
// A fixed day handed to both the parser and the command in place of the clock's date, so a test
// gives the same result on whatever day it runs.
const std::string today = "04-10-1987";

// What one run left behind, for a run in this process. Status 0 is a finished run and 2 a refused
// request; out and err are kept apart so a test can demand that a refusal wrote no output.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the subcommand inside the test process: the arguments go through the real parser, and the
// command then writes to string streams. Most tests below go through here, so they cover the
// parsing and the computing together without starting a program.
Outcome ephemeris(const Args& arguments) {
    Args line = {"orramund", "ephemeris"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, ".", {}});
    // Without a run to carry out, the parser's own status and texts are the outcome. The line end
    // is added here, so a parser's refusal counts as one line, just like a message the command
    // writes to its error stream itself.
    if (!parsed.run) return {parsed.exitStatus, parsed.output, parsed.error + "\n"};
    std::ostringstream out, err;
    StreamOutput output(out);
    // The dereference relies on the second word of the line being "ephemeris", which makes the
    // parser fill in that subcommand's options.
    const int status = runEphemerisCommand(*parsed.run->ephemeris, today, output, err);
    return {status, out.str(), err.str()};
}

using test::linesOf;

// Seventeen significant digits are enough for any double to be read back as the same double. With
// the stream's default of six, an hour such as 22.7 plus a rounding error would come back changed,
// and the single moment would no longer equal its row exactly.
std::string numberText(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// One table request and the number of moments it must give; what names the case in a failure
// message.
struct TableCase {
    const char* what;
    Args arguments;
    std::size_t moments;
};

// The count is the whole steps that fit in the span, plus one for the start. From 28 February 2000
// at 20 h to 1 March at 20 h is 48 hours, as that year has a 29 February: 48 / 7 is 6.86, so 6
// steps and 7 moments. Likewise 1440 minutes / 125 is 11.52, so 12 moments. Over the calendar
// change the days are 3, 4, 15 and 16 October, so 4.
const TableCase tableCases[] = {
    {"days", {"--from", "1987-4-10", "--to", "1987-5-10", "--step", "10d", "--hour", "6.5"}, 4},
    {"hours over midnight", {"--from", "2000-2-28", "--to", "2000-3-1", "--step", "7h", "--hour", "20"}, 7},
    {"minutes", {"--from", "1987-4-10", "--to", "1987-4-11", "--step", "125m", "--hour", "23"}, 12},
    {"a fractional step", {"--from", "1987-4-10", "--to", "1987-4-12", "--step", "1.5d"}, 2},
    {"a fractional step in hours", {"--from", "1987-4-10", "--to", "1987-4-11", "--step", "2.2h", "--hour", "23.5"}, 11},
    {"negative years", {"--from=-44-3-13", "--to=-44-3-16", "--step", "1d", "--lat", "41.9", "--lon", "12.5"}, 4},
    {"the Gregorian change", {"--from", "1582-10-3", "--to", "1582-10-16", "--step", "1d", "--lon", "-9"}, 4},
    {"--to equal to --from", {"--from", "1987-4-10", "--to", "1987-4-10", "--step", "1d", "--hour", "24"}, 1},
    {"hour 24 runs into the next day", {"--from", "1999-12-31", "--to", "2000-1-2", "--step", "1d", "--hour", "24"}, 3},
};

// Every line of a JSON-lines table is the object the single-moment command
// prints for that line's date and hour.
TEST(EphemerisTable, RowsAreTheSingleMomentsOutput) {
    for (const TableCase& c : tableCases) {
        // A copy, because the table of cases is const and shared; the format is added here so that
        // the cases hold only the moments and the place.
        Args arguments = c.arguments;
        arguments.insert(arguments.end(), {"--format", "jsonl"});
        const Outcome table = ephemeris(arguments);
        ASSERT_EQ(table.status, 0) << c.what << ": " << table.err;
        const std::vector<std::string> lines = linesOf(table.out);
        EXPECT_EQ(lines.size(), c.moments) << c.what;
        // Lower than any Julian day, so the first row passes the order check below without a
        // special case.
        double previous = -HUGE_VAL;
        for (const std::string& line : lines) {
            const Json row = Json::parse(line);
            const Json& o = row["observer"];
            // The request is rebuilt from the row's own observer record, not from the case. The
            // record must therefore hold everything that fixes the moment and the place, and a
            // default the table filled in, such as a latitude not given, is carried over
            // explicitly.
            Args single = {"--date", numberText(o["year"]) + "-" + numberText(o["month"]) + "-" + numberText(o["day"]),
                           "--hour", numberText(o["hour"]), "--lat", numberText(o["latitude"]), "--lon",
                           numberText(o["eastLongitude"])};
            const Outcome moment = ephemeris(single);
            ASSERT_EQ(moment.status, 0) << c.what << ": " << moment.err;
            // Parsed objects are compared, not text, so the layout of the single moment's output
            // may differ from the one-line form. The numbers must still be equal to the last bit,
            // with no tolerance.
            EXPECT_EQ(row, Json::parse(moment.out)) << c.what << " at " << o.dump();
            // Strictly greater, so a moment that came twice would fail as well as one out of
            // order.
            EXPECT_GT(row["julianDay"].get<double>(), previous) << c.what << ": moments in order";
            previous = row["julianDay"].get<double>();
        }
    }
}

// The CSV of the same moments: a header, one row per moment and body, and
// every value the text of the JSON's number.
TEST(EphemerisTable, CsvRowsHoldTheJsonValues) {
    // The names are in mixed case and not in the table's order: the rows must still come as SUN,
    // EARTH, MARS. No format is given, so this also shows that a table is CSV by default.
    const Args moments = {"--from", "1582-10-3", "--to", "1582-10-16", "--step", "1d", "--bodies", "Earth,sun,MARS"};
    const Outcome csv = ephemeris(moments);
    ASSERT_EQ(csv.status, 0) << csv.err;
    Args jsonl = moments;
    jsonl.insert(jsonl.end(), {"--format", "jsonl"});
    const std::vector<std::string> objects = linesOf(ephemeris(jsonl).out), rows = linesOf(csv.out);
    // The span has 4 moments because the calendar skips 5 to 14 October 1582, so 1 + 3 * 4 = 13
    // lines. It is an ASSERT because the loops below index rows by this layout.
    ASSERT_EQ(rows.size(), 1 + 3 * objects.size());
    // A reverse search limited to position 0 can only match at the very start, so this is a test
    // for a prefix.
    EXPECT_EQ(rows[0].rfind("julianDay,year,month,day,hour,body,meanLongitude,meanAnomaly,", 0), 0u) << rows[0];
    // The lines are split at the line feed alone, which leaves the carriage return at the end of
    // each.
    EXPECT_TRUE(rows[0].ends_with(",julianDayUT,julianDayTT,theory\r")) << rows[0];
    std::vector<std::string> header;
    std::istringstream names(rows[0].substr(0, rows[0].size() - 1));  // the row ends in CR LF
    for (std::string name; std::getline(names, name, ',');) header.push_back(name);
    for (std::size_t m = 0; m < objects.size(); ++m) {
        const Json object = Json::parse(objects[m]);
        // The sun has a key of its own while the other bodies share an array. With only Earth and
        // Mars chosen, the array holds them at 0 and 1, whatever their places in a full one. The
        // pointers stay good because object outlives them.
        const Json* records[] = {&object["sun"], &object["bodies"][0], &object["bodies"][1]};  // only those chosen
        const char* bodies[] = {"SUN", "EARTH", "MARS"};
        for (std::size_t b = 0; b < 3; ++b) {
            std::vector<std::string> cells;
            // Each moment takes three rows in a run after the header: for the third moment's
            // Earth, m = 2 and b = 1, which is row 1 + 6 + 1 = 8.
            std::istringstream row(rows[1 + 3 * m + b]);
            // This way of splitting loses an empty cell at the end of a line. The carriage return
            // still stands after the last column here, so that cell is never empty and the counts
            // can be compared.
            for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
            ASSERT_EQ(cells.size(), header.size()) << rows[1 + 3 * m + b];
            cells.back().pop_back();  // the CR
            // Exact equality: the decimal text must read back as the very double that the JSON
            // holds.
            EXPECT_EQ(std::stod(cells[0]), object["julianDay"].get<double>());
            EXPECT_EQ(cells[5], bodies[b]);
            // Columns 0 to 5 are the Julian day, the four parts of the date and the body, whose
            // names and places differ in the JSON. From 6 on, a column's name is also the JSON
            // key.
            for (std::size_t f = 6; f < header.size(); ++f) {
                // The last columns are the moment's own: its time scales and theory.
                const Json& record = object.contains(header[f]) ? object : *records[b];
                // A field that a body does not have keeps its column and leaves the cell empty, so
                // that every row has the header's width.
                if (!record.contains(header[f])) {
                    EXPECT_EQ(cells[f], "") << bodies[b] << " lacks " << header[f];
                } else if (record[header[f]].is_string()) {
                    EXPECT_EQ(cells[f], record[header[f]].get<std::string>()) << header[f];
                } else {
                    EXPECT_EQ(std::stod(cells[f]), record[header[f]].get<double>()) << bodies[b] << " " << header[f];
                }
            }
        }
    }
}

// The list of bodies may have a blank after the comma, and a field asked for twice gets one
// column, at its first place. The fields keep the order of the request, not that of the full
// table.
TEST(EphemerisTable, BodiesAndFieldsNarrowTheTable) {
    const Outcome csv = ephemeris({"--from", "1987-4-10", "--to", "1987-4-11", "--step", "1d", "--bodies", "moon, halley",
                                   "--fields", "setTime,riseFlag,name,riseTime,setTime"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // The moment's columns and the body stand before the chosen fields and the time scales and
    // theory after them, although the request named none of these.
    EXPECT_EQ(linesOf(csv.out)[0], "julianDay,year,month,day,hour,body,setTime,riseFlag,name,riseTime,julianDayUT,julianDayTT,theory\r");
    // A header, then 2 moments with 2 bodies each: 1 + 2 * 2 = 5.
    EXPECT_EQ(linesOf(csv.out).size(), 5u);
    // The commas on both sides make the match a whole cell, not a part of another text.
    EXPECT_NE(csv.out.find(",MOON,"), std::string::npos);
    EXPECT_NE(csv.out.find(",HALLEY,"), std::string::npos);
    const Outcome jsonl = ephemeris({"--from", "1987-4-10", "--to", "1987-4-10", "--step", "1d", "--bodies", "mars",
                                     "--fields", "declination", "--format", "jsonl"});
    const Json object = Json::parse(jsonl.out);
    // What was not chosen must be missing altogether: a key with null or an empty record would
    // fail here too.
    EXPECT_FALSE(object.contains("sun"));
    EXPECT_FALSE(object.contains("moon"));
    EXPECT_FALSE(object.contains("jupiterMoons"));
    EXPECT_TRUE(object.contains("observer"));
    ASSERT_EQ(object["bodies"].size(), 1u);
    // The declination is copied from the object itself, so what this compares is the set of keys
    // and Mars's number and name. An extra field in the record makes the objects unequal.
    EXPECT_EQ(object["bodies"][0], (Json{{"number", 4}, {"name", "MARS"}, {"declination", object["bodies"][0]["declination"]}}));
}

// A declination between 0 and -1 degree has the whole degrees -0: the CSV
// and the JSON lines both keep the sign, and the next day's +0 stays 0.
TEST(EphemerisTable, MinusZeroKeepsItsSign) {
    // With one body and one field, the degrees stand straight after the name in each row, which
    // the searches below rely on.
    const Args moments = {"--from", "1987-3-21", "--to", "1987-3-22", "--step", "1d", "--bodies", "sun",
                          "--fields", "decDegree"};
    const Outcome csv = ephemeris(moments);
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find(",SUN,-0,"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(",SUN,0,"), std::string::npos) << rows[2];
    Args jsonl = moments;
    jsonl.insert(jsonl.end(), {"--format", "jsonl"});
    const std::vector<std::string> lines = linesOf(ephemeris(jsonl).out);
    ASSERT_EQ(lines.size(), 2u);
    // The sign bit has to be asked for, since -0.0 == 0.0 is true and a plain comparison would
    // accept either.
    EXPECT_TRUE(std::signbit(Json::parse(lines[0])["sun"]["decDegree"].get<double>())) << lines[0];
    EXPECT_FALSE(std::signbit(Json::parse(lines[1])["sun"]["decDegree"].get<double>())) << lines[1];
}

// The CSV's theory column is the theory of each row's numbers: Pluto's
// mean orbit before its series is the faithful theory's.
TEST(EphemerisTable, EachCsvRowNamesTheTheoryOfItsNumbers) {
    // Across the end of the precise span (3000-01-01 0 h TT) each row says
    // which theory gave it; Pluto is the precise theory's own wherever it reaches.
    const Outcome csv = ephemeris({"--from", "2999-12-31", "--to", "3000-1-1", "--step", "1d", "--theory", "precise",
                                   "--bodies", "sun,pluto", "--fields", "declination"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> rows = linesOf(csv.out);
    // Two moments with two bodies each and the header: 1 + 2 * 2 = 5.
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // The year is a cell of its own, so this picks out the rows of 3000-1-1, the moment past
        // the end of the span.
        const bool lastDay = rows[r].find(",3000,") != std::string::npos;
        // The theory is the last column, so it stands directly before the carriage return.
        EXPECT_TRUE(rows[r].ends_with(lastDay ? ",faithful\r" : ",precise\r")) << rows[r];
    }
}

// A precise table names its theory on every line, where it reaches; a table
// running past the precise theory's years warns once and goes on.
TEST(EphemerisTable, ThePreciseTheoryInATable) {
    // Four days, two on each side of the end of the precise span, shared between two threads.
    const Outcome precise = ephemeris({"--from", "2999-12-30", "--to", "3000-1-2", "--step", "1d", "--bodies", "sun",
                                       "--format", "jsonl", "--theory", "precise", "--jobs", "2"});
    ASSERT_EQ(precise.status, 0) << precise.err;
    const std::vector<std::string> lines = linesOf(precise.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Json::parse(lines[0])["theory"], "precise");
    EXPECT_EQ(Json::parse(lines[3])["theory"], "faithful");
    // Two of the four moments lie past the span and two threads are at work, yet the warning is
    // for the table as a whole: one line, not one for each moment or thread.
    EXPECT_EQ(linesOf(precise.err).size(), 1u);
    EXPECT_NE(precise.err.find("warning"), std::string::npos);
    const Outcome inside = ephemeris({"--from", "1987-4-10", "--to", "1987-4-11", "--step", "1d", "--theory", "precise"});
    EXPECT_EQ(inside.status, 0);
    EXPECT_EQ(inside.err, "");
    // If the option were read but not used, the status and the empty error text above would still
    // pass; the bytes must differ from those of the default theory.
    EXPECT_NE(inside.out, ephemeris({"--from", "1987-4-10", "--to", "1987-4-11", "--step", "1d"}).out);
    EXPECT_EQ(ephemeris({"--from", "1987-4-10", "--to", "1987-4-11", "--step", "1d", "--theory", "mean"}).status, 2);
}

// The cells of a CSV table by column name, one map per row.
std::vector<std::map<std::string, std::string>> csvCells(const std::string& text) {
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    // By value, because the carriage return is cut off the line in place.
    for (std::string line : linesOf(text)) {
        line.pop_back();  // the CR
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        // The first line gives the names and makes no row, so the result has one entry fewer than
        // the text has lines.
        if (header.empty()) {
            header = cells;
            continue;
        }
        auto& named = rows.emplace_back();
        // The shorter of the two lengths ends the loop, so a row of a different width cannot reach
        // past the header.
        for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c) named[header[c]] = cells[c];
    }
    return rows;
}

// A precise table that asks for none of the day's events skips their search:
// every field it does ask for is the same text as in the table with the
// search, at a polar latitude (days without rising or setting) and a middle
// one, for every body.
TEST(EphemerisTable, FieldsWithoutEventsAreTheSameWithoutTheSearch) {
    // Two field lists that differ by one name. The first is built from the program's full list, so
    // a field added later is compared here without a change to this test.
    std::string withoutEvents, withOneEvent;
    for (std::string_view name : allFieldNames()) {
        if (fromDayEvents(name)) continue;
        (withoutEvents += withoutEvents.empty() ? "" : ",") += name;
    }
    // A single field of the day's events is enough to bring the search back, so the second list
    // takes the other path with the same remaining fields.
    withOneEvent = withoutEvents + ",riseFlag";
    for (const char* latitude : {"50", "78.5"}) {
        // 48 hours / 17 is 2.82, so there are 3 moments: 3 h and 20 h on the 17th and 13 h on the
        // 18th. They fall at different hours of the day.
        const Args moments = {"--from", "2020-5-17", "--to", "2020-5-19", "--step", "17h", "--hour", "3",
                              "--lat", latitude, "--lon", "15.6", "--theory", "precise"};
        const auto full = csvCells(ephemeris(moments).out);
        // Without a choice of bodies each moment has 12 rows, so 3 * 12 = 36.
        ASSERT_EQ(full.size(), 3u * 12u) << latitude;
        for (const std::string& fields : {withoutEvents, withOneEvent}) {
            Args asked = moments;
            asked.insert(asked.end(), {"--fields", fields});
            const Outcome table = ephemeris(asked);
            ASSERT_EQ(table.status, 0) << table.err;
            const auto cut = csvCells(table.out);
            ASSERT_EQ(cut.size(), full.size());
            // The walk is over the columns of the cut table, which include the date, the time
            // scales and the theory besides the fields asked for. A column the full table lacks
            // makes at() throw, which fails the test.
            for (std::size_t r = 0; r < cut.size(); ++r)
                for (const auto& [name, cell] : cut[r]) EXPECT_EQ(cell, full[r].at(name)) << latitude << " " << name;
        }
    }
}

TEST(EphemerisTable, ThreadsAndSlicesGiveTheSameBytes) {
    // 59 days of 8 steps each are 472, plus the start.
    const Args table = {"--from", "1987-1-1", "--to", "1987-3-1", "--step", "3h"};  // 473 moments
    const Outcome one = ephemeris(table);
    ASSERT_EQ(one.status, 0) << one.err;
    // The reference run names no number of jobs, so these compare the default with one thread and
    // with several. Threads finish in no fixed order; the rows must come out in the order of the
    // moments all the same.
    for (const char* jobs : {"1", "3", "8"}) {
        Args threaded = table;
        threaded.insert(threaded.end(), {"--jobs", jobs});
        EXPECT_EQ(ephemeris(threaded).out, one.out) << jobs << " jobs";
    }
    // 473 divides by neither 4 nor 7, so the slices cannot all be of one length, and a moment lost
    // or doubled at a border would show.
    for (int n : {1, 4, 7}) {
        for (const char* format : {"csv", "jsonl"}) {
            Args whole = table;
            whole.insert(whole.end(), {"--format", format});
            std::string joined;
            for (int k = 1; k <= n; ++k) {
                Args shard = whole;
                shard.insert(shard.end(), {"--shard", std::to_string(k) + "/" + std::to_string(n), "--jobs", "2"});
                const Outcome part = ephemeris(shard);
                ASSERT_EQ(part.status, 0) << part.err;
                // The parts are joined as they are, with nothing cut out. For CSV this equals the
                // whole only if the header comes once, at the very start, and not again in the
                // later slices.
                joined += part.out;
            }
            EXPECT_EQ(joined, ephemeris(whole).out) << n << " shards of " << format;
        }
    }
    // More slices than moments: some slices are empty, none is lost.
    std::string joined;
    // Three moments in five slices leave at least two without a moment; such a slice must add
    // nothing to the joined text.
    for (int k = 1; k <= 5; ++k)
        joined += ephemeris({"--from", "1987-1-1", "--to", "1987-1-3", "--step", "1d", "--shard", std::to_string(k) + "/5"}).out;
    EXPECT_EQ(joined, ephemeris({"--from", "1987-1-1", "--to", "1987-1-3", "--step", "1d"}).out);
}

TEST(EphemerisTable, BadRequestsAreRefusedWithOneLine) {
    // Has no --step on purpose: each case adds its own, and base alone is the case of the missing
    // step.
    const Args base = {"--from", "1987-4-10", "--to", "1987-4-20"};
    // Appends the case's options to a copy of base, so the cases do not affect one another.
    const auto with = [&](Args more) {
        Args all = base;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // A request to refuse, and a piece of text its message must hold, such as the option at fault
    // or the words that help.
    struct Bad {
        const char* what;
        Args arguments;
        const char* says;
    };
    // The case over the limit is just past it: 1900 to 2100 is 73,049 days, and times 1,440
    // minutes that is 105,190,560 steps. The case by hours has both ends on one date, half past
    // and a quarter past its start, so comparing whole days would miss it.
    const Bad cases[] = {
        {"a zero step", with({"--step", "0d"}), "--step"},
        {"a negative step", with({"--step", "-1d"}), "--step"},
        {"a step that is not a number", with({"--step", "xd"}), "--step"},
        {"a step without a unit", with({"--step", "10"}), "--step"},
        {"a step with an unknown unit", with({"--step", "10y"}), "--step"},
        {"an infinite step", with({"--step", "1e999d"}), "--step"},
        {"--to before --from", {"--from", "1987-4-10", "--to", "1987-4-9", "--step", "1d"}, "before"},
        {"--to before --from by hours", {"--from", "1987-4-10.5", "--to", "1987-4-10.25", "--step", "1h"}, "before"},
        {"over 100 million moments", {"--from", "1900-1-1", "--to", "2100-1-1", "--step", "1m"}, "--yes"},
        {"an unknown body", with({"--step", "1d", "--bodies", "sun,vulcan"}), "vulcan"},
        {"an empty body name", with({"--step", "1d", "--bodies", "sun,"}), "the bodies are sun, moon, mercury"},
        {"an unknown field", with({"--step", "1d", "--fields", "riseTime,colour"}), "the fields are meanLongitude"},
        {"shard 0 of 4", with({"--step", "1d", "--shard", "0/4"}), "--shard"},
        {"shard 5 of 4", with({"--step", "1d", "--shard", "5/4"}), "--shard"},
        {"a shard without N", with({"--step", "1d", "--shard", "2"}), "--shard"},
        {"no jobs", with({"--step", "1d", "--jobs", "0"}), "--jobs"},
        {"json for a table", with({"--step", "1d", "--format", "json"}), "csv or jsonl"},
        {"text for a table", with({"--step", "1d", "--format", "text"}), "csv or jsonl"},
        {"csv for one moment", {"--format", "csv"}, "--from"},
        {"no --step", base, "--step"},
        {"no --to", {"--from", "1987-4-10", "--step", "1d"}, "--to"},
        {"--date with --from", with({"--step", "1d", "--date", "1987-4-10"}), "--date"},
        {"table options without --from", {"--bodies", "sun"}, "--from"},
        {"a bad --to", {"--from", "1987-4-10", "--to", "1987-13-1", "--step", "1d"}, "--to"},
        {"a bad --from", {"--from", "1987-4-32", "--to", "1987-5-1", "--step", "1d"}, "--from"},
        {"a bad hour", with({"--step", "1d", "--hour", "25"}), "--hour"},
        {"years beyond the finite ones", {"--from", "40000-1-1", "--to", "40000-2-1", "--step", "1d"}, "34690"},
        {"a year that overflows", {"--from", "-1e308-1-1", "--to", "1e308-1-1", "--step", "1d"}, "-49058"},
    };
    for (const Bad& c : cases) {
        const Outcome outcome = ephemeris(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.what;
        EXPECT_EQ(outcome.out, "") << c.what;
        // Exactly one line end, so neither a silent refusal nor a message followed by a usage text
        // passes.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << c.what << ": " << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << c.what << ": " << outcome.err;
    }
}

// ---- the built program: pipes and full disks -----------------------------

struct ProgramRun {
    // Stays -1 for a run that did not exit by itself, a value no exit status can have.
    int status = -1;
    std::string err;
};

// Runs a pipeline under bash, since PIPESTATUS is not in the plain sh that system() starts. The
// text is put between single quotes, so it must not contain one itself; double quotes and dollar
// signs reach bash unchanged.
ProgramRun shell(const std::string& pipeline) {
    // Holds the file that catches the error text of the whole pipeline, and has to live until that
    // file has been read.
    test::TempDirectory dir;
    const auto err = dir.path() / "err";
    const std::string command = "bash -c '" + pipeline + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    std::ifstream in(err);
    std::ostringstream text;
    text << in.rdbuf();
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
}

TEST(EphemerisTableProgram, AClosedPipeIsQuietAndAFullDiskIsAnError) {
    const std::string program = std::string("\"") + ORRAMUND_BINARY + "\" ephemeris ";
    // 36,524 days of 24 hours make 876,577 moments, far more than a pipe can hold. The program is
    // therefore still writing when head has taken its one line and gone.
    const std::string table = "--from 1900-1-1 --to 2000-1-1 --step 1h --jobs 4";
    for (const std::string& args : {table, table + " --format jsonl", std::string("--date 1987-4-10"),
                                    std::string("--format text")}) {
        // The status of the program, not of head, and no SIGPIPE death.
        const ProgramRun piped = shell(program + args + " | head -n 1 >/dev/null; exit ${PIPESTATUS[0]}");
        // A program killed by SIGPIPE would show here as 128 + 13 = 141.
        EXPECT_EQ(piped.status, 0) << args << ": " << piped.err;
        EXPECT_EQ(piped.err, "") << args;
        // Writing to this device fails as if the disk had no room left.
        const ProgramRun full = shell(program + args + " >/dev/full");
        // A failed write is status 1, apart from the 2 of a refused request.
        EXPECT_EQ(full.status, 1) << args;
        // Four threads work on the long tables, but the failure must still be told once.
        EXPECT_EQ(std::count(full.err.begin(), full.err.end(), '\n'), 1) << full.err;
        EXPECT_NE(full.err.find("cannot write"), std::string::npos) << full.err;
    }
}

}  // namespace
}  // namespace orr

namespace orr {
namespace {

// The progress line: nothing while the table is young, then the count, the
// rate and the time left redrawn in place, and the line cleared at the end.
TEST(TableProgressLine, DrawsAfterItsQuietTimeAndClearsItself) {
    std::ostringstream terminal;
    // Uses the default quiet time, which the two calls below do not outlast, so neither of them
    // may write.
    TableProgress young(&terminal, 1000);
    young.show(10);
    young.finish();
    EXPECT_EQ(terminal.str(), "") << "a table quicker than a second shows nothing";
    // With a quiet time of zero the first call already draws.
    TableProgress bar(&terminal, 1000, std::chrono::milliseconds(0));
    bar.show(250);
    const std::string line = terminal.str();
    EXPECT_EQ(line.rfind("\r[", 0), 0u) << line;
    EXPECT_NE(line.find("250/1000 moments"), std::string::npos) << line;
    EXPECT_NE(line.find("/s"), std::string::npos) << line;
    EXPECT_NE(line.find(" s left"), std::string::npos) << line;
    bar.finish();
    // Only what finish() added is compared: back to the first column, then the terminal's code for
    // erasing to the end of the line.
    EXPECT_EQ(terminal.str().substr(line.size()), "\r\x1b[K");
    TableProgress none(nullptr, 1000, std::chrono::milliseconds(0));
    none.show(5);  // no terminal: nothing to write to, nothing happens
    none.finish();
}

// Ctrl+C during a long table on a terminal clears the progress line before
// the program ends, so the shell's prompt does not land on it.
TEST(TableProgressLine, AnInterruptClearsTheLine) {
    int terminal = -1;
    // The child gets a new pseudo-terminal as its input, output and error, and the parent keeps
    // the other end. A plain pipe would not do, as the progress line is meant for a terminal.
    const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid == 0) {
        // The table goes to /dev/null, so only the error stream reaches the terminal. The exec
        // replaces the shell, so pid is the program itself: it gets the signal, and its own status
        // is the one waited for. Some 3.7 billion moments keep it busy until then, which is why
        // --yes is needed.
        const std::string command = std::string("exec '") + ORRAMUND_BINARY +
                                    "' ephemeris --from 1900-1-1 --to 9000-1-1 --step 1m --yes --jobs 1 >/dev/null";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        // Reached only if the shell could not be started. _exit leaves without the parent's exit
        // handlers and buffered output, which the forked child has copies of.
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    std::string shown;
    // Waits up to the given time and adds what has come to shown. False means silence, an end or
    // an error, and both loops below are built on that.
    const auto read = [&](int milliseconds) {
        pollfd fd{terminal, POLLIN, 0};
        if (poll(&fd, 1, milliseconds) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        // On Linux a read from this end fails once the child has closed its side, so an error here
        // is the normal end.
        if (n <= 0) return false;
        shown.append(buffer, static_cast<std::size_t>(n));
        return true;
    };
    // The progress line has its quiet time and the machine may be slow; the limit keeps a program
    // that draws nothing from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shown.find("moments") == std::string::npos && std::chrono::steady_clock::now() < deadline) read(100);
    ASSERT_NE(shown.find("moments"), std::string::npos) << "no progress line";
    ::kill(pid, SIGINT);
    // Empties the terminal after the signal, until it closes or stays silent for two seconds, so
    // that the last bytes are in shown before they are checked.
    while (read(2000)) {
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(terminal);
    // The program must die of SIGINT itself, not exit with a code, so a shell that started it can
    // tell that it was interrupted.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    // Nothing may follow the erasing code, or the line would be drawn again after it was cleared.
    EXPECT_TRUE(shown.ends_with("\r\x1b[K")) << testing::PrintToString(shown.substr(shown.size() > 40 ? shown.size() - 40 : 0));
}

}  // namespace
}  // namespace orr
