// Every entry field of every screen against bad texts: the program, run in
// process on a key script, ends each entry with the value its rules give or
// the refusal they give, and the screen shows that value; nothing crashes,
// hangs or spills a number over the rows around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "golden_screen.h"
#include "in_process_run.h"
#include "pages/number_template.h"
#include "platform/key_script.h"
#include "shell/start_program.h"
#include "support/test_machine.h"

namespace orr::test {
namespace {

// ---- running the program in process -------------------------------------------

// The screen as a key script's {SHOT name} found it: CP437 rows and the cursor.
struct Snapshot {
    std::vector<std::string> rows;  // rows[0] is screen row 1
    int cursorRow = 0, cursorColumn = 0;
    int beeps = 0;

    std::string at(int row, int column, std::size_t length) const {
        return rows.at(static_cast<std::size_t>(row - 1)).substr(static_cast<std::size_t>(column - 1), length);
    }
    bool rowHas(int row, std::string_view text) const {
        return rows.at(static_cast<std::size_t>(row - 1)).find(text) != std::string::npos;
    }
};

// Keys from a script, one per keyboard read; shots are kept in memory. A read
// count far beyond any script's needs ends the run as a runaway loop.
class ScriptConsole : public Console {
public:
    std::map<std::string, Snapshot> shots;
    int beeps = 0;

    explicit ScriptConsole(std::string_view script) {
        KeyScript parsed = parseKeyScript(script);
        if (!parsed.ok()) throw std::invalid_argument(parsed.error);
        items_ = std::move(parsed.items);
    }

    std::optional<std::string> nextKey(Machine& pc, KeyWait wait) override {
        if (++reads_ > maxReads) throw ProgramQuit{98, "runaway: the program kept reading keys"};
        for (;;) {
            if (next_ >= items_.size()) {
                shots["end"] = snapshot(pc);
                throw ProgramQuit{0, {}};
            }
            const KeyScriptItem& item = items_[next_];
            if (const auto* shot = std::get_if<ScriptShot>(&item)) {
                shots[shot->name] = snapshot(pc);
                ++next_;
            } else if (const auto* idle = std::get_if<ScriptIdle>(&item)) {
                if (idleLeft_ < 0) idleLeft_ = idle->polls;
                if (wait == KeyWait::block || idleLeft_ == 0) {
                    idleLeft_ = -1;
                    ++next_;
                    continue;
                }
                --idleLeft_;
                return std::nullopt;
            } else {
                ++next_;
                return std::get<ScriptKey>(item).key;
            }
        }
    }
    void beep() override { ++beeps; }

private:
    static constexpr long maxReads = 5'000'000;

    Snapshot snapshot(const Machine& pc) const {
        Snapshot s;
        for (int r = 1; r <= Machine::rows; ++r) {
            std::string row;
            for (int c = 1; c <= Machine::columns; ++c) row += static_cast<char>(pc.cell(r, c).ch);
            s.rows.push_back(row);
        }
        s.cursorRow = pc.cursorRow();
        s.cursorColumn = pc.cursorColumn();
        s.beeps = beeps;
        return s;
    }

    std::vector<KeyScriptItem> items_;
    std::size_t next_ = 0;
    long idleLeft_ = -1;
    long reads_ = 0;
};

// Ends the whole test program with a message when a run does not finish in
// time: a loop that reads no keys cannot be stopped any other way.
class HangGuard {
public:
    HangGuard(std::string what, std::chrono::seconds limit)
        : thread_([this, what = std::move(what), limit] {
              std::unique_lock lock(mutex_);
              if (!done_cv_.wait_for(lock, limit, [this] { return done_; })) {
                  std::fprintf(stderr, "hang: %s did not finish\n", what.c_str());
                  std::_Exit(3);
              }
          }) {}
    ~HangGuard() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_one();
        thread_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread thread_;
};

struct EntryRun {
    int status = -1;
    std::string message;
    std::map<std::string, Snapshot> shots;

    const Snapshot& shot(const std::string& name) const {
        static const Snapshot none{std::vector<std::string>(Machine::rows, std::string(Machine::columns, '?'))};
        const auto it = shots.find(name);
        return it == shots.end() ? none : it->second;
    }
};

// One run in a fresh directory with display mode 4 chosen, on 10 April 1987.
EntryRun runKeys(const std::string& keys) {
    HangGuard guard("keys " + keys, std::chrono::seconds(60));
    TempDirectory dir;
    test::chooseModeFour(dir.path());
    ScriptConsole console(keys);
    const auto fs = makeDiskFileSystem();
    const test::ProgramEnd end = test::runProgramInProcess(console, *fs, dir.path());
    EntryRun run;
    run.status = end.status;
    run.message = end.message;
    run.shots = std::move(console.shots);
    return run;
}

std::size_t longestDigitRun(std::string_view text) {
    std::size_t longest = 0, run = 0;
    for (const char c : text) {
        run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// What every screen must hold after any entry: no value spilled over the rows
// around it (a run of digits longer than any field) and no NaN or infinity.
// Rows where texts were typed keep their echo and are passed over.
void expectTidy(const Snapshot& s, const std::string& what, std::initializer_list<int> typedRows = {}) {
    for (int row = 1; row <= static_cast<int>(s.rows.size()); ++row) {
        if (std::find(typedRows.begin(), typedRows.end(), row) != typedRows.end()) continue;
        const std::string& text = s.rows[static_cast<std::size_t>(row - 1)];
        EXPECT_LT(longestDigitRun(text), 25u) << what << ": a number spills over row " << row << ": " << text;
        EXPECT_EQ(text.find("NaN"), std::string::npos) << what << ": row " << row << ": " << text;
        EXPECT_EQ(text.find("inf"), std::string::npos) << what << ": row " << row << ": " << text;
    }
}

// ---- the bad texts and what the rules make of them ------------------------------

// "The number at the start of the text" and "a number alone" for each text.
// `nullopt` for the first means the text is empty and the old value is kept;
// for the second, the entry refuses it with "Redo from start".
struct BadText {
    const char* label;
    std::string text;
    std::optional<double> atStart;
    std::optional<double> alone;
};

// 200 characters: the entry takes only what fits before column 80.
const std::string longText(200, '1');
double ones(int count) { return std::stod(std::string(static_cast<std::size_t>(count), '1')); }
int roomFrom(int column) { return Machine::columns - column + 1; }

// What an entry keeps of "1e999" and "-1e999" when fewer than six
// characters fit: "1e9", or "-1e" which is no number alone.
struct HugeValues {
    double big;
    std::optional<double> negative;
};
HugeValues hugeValues(int room) {
    if (room == 3) return {1e9, std::nullopt};
    if (room == 4) return {1e99, -1e9};
    if (room == 5) return {DBL_MAX, -1e99};
    return {DBL_MAX, -DBL_MAX};
}

std::vector<BadText> badTexts(int entryColumn) {
    const int room = roomFrom(entryColumn);
    const double longValue = ones(room);
    const HugeValues huge = hugeValues(room);
    return {
        {"empty", "", std::nullopt, 0.0},
        {"blanks", "   ", 0.0, 0.0},
        {"200 characters", longText, longValue, longValue},
        {"1e999", "1e999", DBL_MAX, huge.big},
        {"-1e999", "-1e999", -DBL_MAX, huge.negative},
        {"nan", "nan", 0.0, std::nullopt},
        {"inf", "inf", 0.0, std::nullopt},
        {"-0", "-0", 0.0, 0.0},
        {"point", ".", 0.0, std::nullopt},
        {"plus", "+", 0.0, std::nullopt},
        {"1e", "1e", 1.0, std::nullopt},
        {"12abc", "12abc", 12.0, std::nullopt},
        {"abc", "abc", 0.0, std::nullopt},
    };
}

std::string caseName(const char* field, const BadText& t) { return std::string(field) + " <- " + t.label; }

// ---- date and place entry -----------------------------------------------------

struct DateFieldCase {
    const char* name;
    int row;
    const char* before;  // keys that reach the field after F2
    double lowest, highest, kept;
    const char* after;   // keys that finish the entry once the field is done
};

constexpr int dateEntryColumn = 26;
const DateFieldCase dateFieldCases[] = {
    {"year", 10, "", -DBL_MAX, DBL_MAX, 1987, "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"},
    {"month", 12, "{ENTER}", 1, 12, 4, "{ENTER}{ENTER}{ENTER}{ENTER}"},
    {"day", 14, "{ENTER}{ENTER}", 1, 31, 10, "{ENTER}{ENTER}{ENTER}"},
    {"hour", 16, "{ENTER}{ENTER}{ENTER}", 0, 24, 0, "{ENTER}{ENTER}"},
};

TEST(EntryFields, DateFieldsTakeTheNumberAtTheStartAndAskAgainOutsideTheirRange) {
    for (const DateFieldCase& f : dateFieldCases) {
        for (const BadText& t : badTexts(dateEntryColumn)) {
            const double value = t.atStart.value_or(f.kept);
            const bool accepted = value >= f.lowest && value <= f.highest;
            // A refused value is replaced by one that every field accepts.
            const std::string keys = std::string("{F2}") + f.before + t.text + "{ENTER}{SHOT after}" +
                                     (accepted ? "" : "5{ENTER}") + f.after + "{SHOT done}";
            const EntryRun run = runKeys(keys);
            const std::string what = caseName(f.name, t);
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            const Snapshot& after = run.shot("after");
            const int nextRow = f.row + 2;
            if (accepted) {
                EXPECT_EQ(after.cursorRow, nextRow) << what << ": the next field is asked";
                EXPECT_EQ(after.at(f.row, 25, freeNumber(value).size()), freeNumber(value)) << what;
            } else {
                EXPECT_EQ(after.cursorRow, f.row) << what << ": the field is asked again";
                EXPECT_EQ(after.cursorColumn, dateEntryColumn) << what;
                // The refused value stays in the field, shown as the value in effect.
                EXPECT_EQ(after.at(f.row, 26, freeNumber(value).size() - 1), freeNumber(value).substr(1)) << what;
            }
            const Snapshot& done = run.shot("done");
            EXPECT_TRUE(done.rowHas(22, "*** MAKE YOUR SELECTION ***")) << what << ": the entry was completed";
            EXPECT_TRUE(done.rowHas(7, "Latitude:  50\xF8    Longitude:    0\xF8")) << what << ": " << done.rows[6];
            expectTidy(done, what, {f.row});
        }
    }
}

// The place line of row 7 after a completed entry, which shows the latitude
// and the east longitude in whole degrees.
std::string placeLine(const char* latitude, const char* eastLongitude) {
    return std::string("Latitude: ") + latitude + "\xF8    Longitude: " + eastLongitude + "\xF8";
}

struct PlaceCase {
    const char* label;
    std::string text;
    bool accepted;
    const char* shown;  // the latitude or longitude on the place line
};

TEST(EntryFields, LatitudeTakesTheNumberAtTheStartAndEmptyMeansFifty) {
    const std::string fit(roomFrom(37), '1');  // what the entry keeps of 200 characters: far beyond 90
    ASSERT_GT(ones(static_cast<int>(fit.size())), 90);
    const PlaceCase cases[] = {
        {"empty", "", true, " 50"},     {"blanks", "   ", true, "  0"}, {"200 characters", longText, false, ""},
        {"1e999", "1e999", false, ""},  {"-1e999", "-1e999", false, ""}, {"nan", "nan", true, "  0"},
        {"inf", "inf", true, "  0"},    {"-0", "-0", true, "  0"},       {"point", ".", true, "  0"},
        {"plus", "+", true, "  0"},     {"1e", "1e", true, "  1"},       {"12abc", "12abc", true, " 12"},
        {"abc", "abc", true, "  0"},    {"-90", "-90", true, "-90"},     {"-91", "-91", false, ""},
    };
    for (const PlaceCase& c : cases) {
        const std::string keys = "{F2}{ENTER}{ENTER}{ENTER}{ENTER}" + c.text + "{ENTER}{SHOT after}" +
                                 (c.accepted ? "" : "-33{ENTER}") + "{ENTER}{SHOT done}";
        const EntryRun run = runKeys(keys);
        const std::string what = std::string("latitude <- ") + c.label;
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        EXPECT_EQ(run.shot("after").cursorRow, c.accepted ? 20 : 18) << what;
        const Snapshot& done = run.shot("done");
        EXPECT_TRUE(done.rowHas(7, placeLine(c.accepted ? c.shown : "-33", "   0"))) << what << ": " << done.rows[6];
        expectTidy(done, what, {18});
    }
}

TEST(EntryFields, LongitudeTakesTheNumberAtTheStartWithinZeroTo180) {
    const PlaceCase cases[] = {
        {"blanks", "   ", true, "   0"},  {"200 characters", longText, false, ""},
        {"1e999", "1e999", false, ""},   {"-1e999", "-1e999", false, ""},
        {"nan", "nan", true, "   0"},    {"inf", "inf", true, "   0"},
        {"-0", "-0", true, "   0"},      {"point", ".", true, "   0"},
        {"plus", "+", true, "   0"},     {"1e", "1e", true, "   1"},
        {"12abc", "12abc", true, "  12"}, {"abc", "abc", true, "   0"},
        {"180", "180", true, " 180"},    {"-1", "-1", false, ""},
    };
    for (const PlaceCase& c : cases) {
        // Every accepted longitude asks for the hemisphere: E keeps it positive.
        const std::string keys = "{F2}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}" + c.text + "{ENTER}{SHOT after}" +
                                 (c.accepted ? "" : "20{ENTER}") + "E{ENTER}{SHOT done}";
        const EntryRun run = runKeys(keys);
        const std::string what = std::string("longitude <- ") + c.label;
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        const Snapshot& after = run.shot("after");
        if (c.accepted) {
            EXPECT_TRUE(after.rowHas(20, "West or East? (W/E): ")) << what << ": " << after.rows[19];
        } else {
            EXPECT_EQ(after.cursorRow, 20) << what << ": asked again";
        }
        const Snapshot& done = run.shot("done");
        EXPECT_TRUE(done.rowHas(7, placeLine(" 50", c.accepted ? c.shown : "  20"))) << what << ": " << done.rows[6];
        expectTidy(done, what, {20});
    }
}

TEST(EntryFields, OnlyASingleWMakesTheLongitudeWest) {
    struct Answer {
        std::string text;
        const char* eastLongitude;
    };
    const Answer answers[] = {
        {"W", " -20"}, {"w", " -20"}, {"", "  20"},     {"   ", "  20"}, {" W", "  20"},   {"West", "  20"},
        {longText, "  20"}, {"nan", "  20"}, {"-0", "  20"}, {"1e999", "  20"}, {"WW", "  20"}, {"E", "  20"},
    };
    for (const Answer& a : answers) {
        const EntryRun run = runKeys("{F2}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}20{ENTER}" + a.text + "{ENTER}{SHOT done}");
        const std::string what = "hemisphere <- '" + a.text.substr(0, 10) + "'";
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        const Snapshot& done = run.shot("done");
        EXPECT_TRUE(done.rowHas(7, placeLine(" 50", a.eastLongitude))) << what << ": " << done.rows[6];
        EXPECT_TRUE(done.rowHas(22, "*** MAKE YOUR SELECTION ***")) << what;
    }
}

// ---- the step interval (T) of the three moving views ------------------------------

struct StepView {
    const char* name;
    const char* open;
};

const StepView stepViews[] = {
    {"solar view", "{F5}"},
    {"Jupiter view", "{F7}"},
    {"sky window", "{F6}"},
};

constexpr int intervalRow = 3, daysColumn = 73, hoursColumn = 78;
constexpr double longestStepDays = 10000;

std::string intervalShown(double days, double hours) { return formatTemplate("####d## ", {days, hours}); }

TEST(EntryFields, StepIntervalEntriesReadOneNumberAloneAndRefuseTotalsOutOfRange) {
    for (const StepView& v : stepViews) {
        for (const bool daysEntry : {true, false}) {
            const int column = daysEntry ? daysColumn : hoursColumn;
            for (const BadText& t : badTexts(column)) {
                const std::string what = std::string(v.name) + (daysEntry ? " days" : " hours") + " <- " + t.label;
                std::string keys = std::string(v.open) + "T" + (daysEntry ? "" : "0{ENTER}") + "{SHOT before}" +
                                   t.text + "{ENTER}{SHOT after}";
                std::string shown;
                bool acceptedTotal = true;
                if (!t.alone) {
                    keys += "2{ENTER}" + std::string(daysEntry ? "3{ENTER}" : "");
                    shown = daysEntry ? intervalShown(2, 3) : intervalShown(0, 2);
                } else {
                    const double total = daysEntry ? *t.alone + 3.0 / 24 : *t.alone / 24;
                    acceptedTotal = total >= 0 && total < longestStepDays;
                    const bool accepted = acceptedTotal;
                    if (daysEntry) keys += "3{ENTER}";
                    keys += "{SHOT again}";
                    if (accepted) {
                        shown = daysEntry ? intervalShown(*t.alone, 3) : intervalShown(0, *t.alone);
                    } else {
                        keys += "2{ENTER}3{ENTER}";
                        shown = intervalShown(2, 3);
                    }
                }
                const EntryRun run = runKeys(keys + "{SHOT done}");
                ASSERT_EQ(run.status, 0) << what << ": " << run.message;
                const Snapshot& after = run.shot("after");
                if (!t.alone) {
                    EXPECT_TRUE(after.rowHas(intervalRow + 1, "Redo from start")) << what << ": " << after.rows[3];
                    EXPECT_EQ(after.cursorRow, intervalRow) << what << ": read again";
                    EXPECT_EQ(after.cursorColumn, column) << what << ": read again at the same place";
                } else if (const Snapshot& again = run.shot("again"); !acceptedTotal) {
                    EXPECT_EQ(again.at(intervalRow, daysColumn, 8), "    d   ") << what << ": asked again";
                    EXPECT_EQ(again.cursorColumn, daysColumn) << what;
                    EXPECT_GT(again.beeps, run.shot("before").beeps) << what << ": a refused interval beeps";
                }
                const Snapshot& done = run.shot("done");
                // A value too wide for its field runs on past column 80.
                const std::string fits = shown.substr(0, static_cast<std::size_t>(roomFrom(daysColumn)));
                EXPECT_EQ(done.at(intervalRow, daysColumn, fits.size()), fits) << what << ": " << done.rows[2];
                expectTidy(done, what);
            }
        }
    }
}

TEST(EntryFields, AnAcceptedStepIntervalStepsTheDateLine) {
    // 1 day -6 hours steps 18 hours forwards; 0 days 30 hours a day and 6 hours.
    struct Step {
        const char* entries;
        const char* dateLine;
    };
    const Step steps[] = {
        {"1{ENTER}-6{ENTER}", "1987  4 10 18.00"},
        {"0{ENTER}30{ENTER}", "1987  4 11  6.00"},
        {"-0{ENTER}-0{ENTER}", "1987  4 10  0.00"},
        {"abc{ENTER}1{ENTER}nan{ENTER}2{ENTER}", "1987  4 11  2.00"},
    };
    for (const StepView& v : stepViews)
        for (const Step& s : steps) {
            const EntryRun run = runKeys(std::string(v.open) + "T" + s.entries + "F{SHOT done}");
            const std::string what = std::string(v.name) + " " + s.entries;
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            EXPECT_EQ(run.shot("done").at(1, 62, 16), s.dateLine) << what;
        }
}

// ---- the sky window's planet number (P) ---------------------------------------

TEST(EntryFields, PlanetNumberReadsOneNumberAloneAndAnythingOutsideZeroToTenIsTheSun) {
    constexpr int row = 13, column = 77;
    for (const BadText& t : badTexts(column)) {
        // From Mars, so that a change to the Sun shows; after a refusal, Jupiter.
        std::string keys = "{F6}P4{ENTER}P" + t.text + "{ENTER}{SHOT after}";
        if (!t.alone) keys += "5{ENTER}";
        const EntryRun run = runKeys(keys + "{SHOT done}");
        const std::string what = caseName("planet number", t);
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        const Snapshot& after = run.shot("after");
        const Snapshot& done = run.shot("done");
        if (!t.alone) {
            EXPECT_TRUE(after.rowHas(row + 1, "Redo from start")) << what << ": " << after.rows[row];
            EXPECT_EQ(after.cursorRow, row) << what;
            EXPECT_EQ(after.cursorColumn, column) << what;
            EXPECT_TRUE(done.rowHas(1, "GEOCENTRIC VIEW OF JUPITER")) << what << ": " << done.rows[0];
            EXPECT_EQ(done.at(row, column, 2), " 5") << what;
        } else {
            EXPECT_TRUE(done.rowHas(1, "GEOCENTRIC VIEW OF SUN")) << what << ": " << done.rows[0];
            EXPECT_EQ(done.at(row, column, 2), " 0") << what;
        }
        expectTidy(done, what);
    }
}

TEST(EntryFields, PlanetNumbersInRangeChooseTheirBody) {
    struct Pick {
        const char* typed;
        const char* title;
        const char* shown;
    };
    const Pick picks[] = {
        {"3", "GEOCENTRIC VIEW OF MOON", " M "}, {"10", "GEOCENTRIC VIEW OF HALLEY", "10 "},
        {"4.4", "GEOCENTRIC VIEW OF MARS", " 4 "}, {" 9 ", "GEOCENTRIC VIEW OF PLUTO", " 9 "},
        {"11", "GEOCENTRIC VIEW OF SUN", " 0 "},  {"-1", "GEOCENTRIC VIEW OF SUN", " 0 "},
        // Halves go to the even neighbour.
        {"2.5", "GEOCENTRIC VIEW OF VENUS", " 2 "}, {"3.5", "GEOCENTRIC VIEW OF MARS", " 4 "},
        {"0.5", "GEOCENTRIC VIEW OF SUN", " 0 "},  {"10.4", "GEOCENTRIC VIEW OF HALLEY", "10 "},
    };
    for (const Pick& p : picks) {
        const EntryRun run = runKeys(std::string("{F6}P") + p.typed + "{ENTER}{SHOT done}");
        ASSERT_EQ(run.status, 0) << p.typed << ": " << run.message;
        const Snapshot& done = run.shot("done");
        EXPECT_TRUE(done.rowHas(1, p.title)) << p.typed << ": " << done.rows[0];
        EXPECT_EQ(done.at(13, 77, 3), p.shown) << p.typed;
    }
}

// ---- the star map's hour (F8 and S) ---------------------------------------------

// Row 1 after the hour: the date unchanged and a sidereal time of 0 to 23 h 59
// followed by a constellation's name.
void expectSiderealLine(const Snapshot& s, const std::string& what) {
    const std::string& row = s.rows[0];
    const std::string label = "LOCAL SIDEREAL TIME: ";
    EXPECT_EQ(row.rfind("DATE: 1987  4 10   HOUR (0 TO 24): ", 0), 0u) << what << ": " << row;
    const std::size_t at = row.find(label);
    ASSERT_NE(at, std::string::npos) << what << ": " << row;
    const std::string time = row.substr(at + label.size(), 5);
    const auto digitOrBlank = [](char c) { return c == ' ' || std::isdigit(static_cast<unsigned char>(c)); };
    ASSERT_TRUE(time.size() == 5 && time[2] == ':' && digitOrBlank(time[0]) && std::isdigit(static_cast<unsigned char>(time[1])) &&
                digitOrBlank(time[3]) && std::isdigit(static_cast<unsigned char>(time[4])))
        << what << ": " << row;
    EXPECT_LT(std::stoi(time.substr(0, 2)), 24) << what;
    EXPECT_LT(std::stoi(time.substr(3, 2)), 60) << what;
    // Then the constellation; the echo of a long entry may stand after it.
    const std::string rest = row.substr(at + label.size() + 5);
    EXPECT_TRUE(rest.size() > 3 && rest.rfind("  ", 0) == 0 && rest[2] >= 'A' && rest[2] <= 'Z')
        << what << ": " << row;
}

// The hour of the header box's date row (row 5), as a date screen opened
// afterwards shows the hour in effect.
std::string headerHour(const Snapshot& s) {
    const std::size_t end = s.rows[4].find(":00");
    return end == std::string::npos || end < 2 ? "?" : s.rows[4].substr(end - 2, 2);
}

TEST(EntryFields, StarMapHourReadsOneNumberAloneAndKeepsTheSiderealTimeInTheDay) {
    constexpr int hourColumn = 36;
    for (const char* open : {"{F8}", "{F8}{ENTER}{IDLE 3000}S"}) {
        for (const BadText& t : badTexts(hourColumn)) {
            std::string keys = std::string(open) + t.text + "{ENTER}{SHOT after}";
            if (!t.alone) keys += "6{ENTER}";
            keys += "{IDLE 3000}{SHOT done}{F2}{SHOT date}";
            const EntryRun run = runKeys(keys);
            const std::string what = std::string(open) + " hour <- " + t.label;
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            const Snapshot& after = run.shot("after");
            if (!t.alone) {
                EXPECT_TRUE(after.rowHas(2, "Redo from start")) << what << ": " << after.rows[1];
                EXPECT_EQ(after.cursorRow, 1) << what;
                EXPECT_EQ(after.cursorColumn, hourColumn) << what;
            }
            const Snapshot& done = run.shot("done");
            expectSiderealLine(done, what);
            expectTidy(done, what);
            EXPECT_EQ(done.at(13, 76, 5), " 30.0") << what << ": " << done.rows[12];
            // The hour is brought into 0 to 24 for the rest of the program.
            const std::string hour = headerHour(run.shot("date"));
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(hour[1]))) << what << ": '" << hour << "'";
            EXPECT_LE(std::stoi(hour), 24) << what;
        }
    }
}

TEST(EntryFields, StarMapHourIsReducedIntoTheDayWithTheDateKept) {
    struct Hour {
        const char* typed;
        const char* kept;  // the hour the header shows afterwards
    };
    const Hour hours[] = {{"25", " 1"}, {"-1", "23"}, {"24", " 0"}, {"48.25", " 0"}, {"-0", " 0"}, {"", " 0"}};
    for (const Hour& h : hours) {
        const EntryRun run = runKeys(std::string("{F8}") + h.typed + "{ENTER}{IDLE 3000}{SHOT done}{F2}{SHOT date}");
        ASSERT_EQ(run.status, 0) << h.typed << ": " << run.message;
        expectSiderealLine(run.shot("done"), h.typed);
        EXPECT_EQ(headerHour(run.shot("date")), h.kept) << h.typed;
    }
}

// ---- the star map's new field (N) -------------------------------------------------

struct FieldEntry {
    const char* name;
    int row;
    bool (*accepts)(double);
    const char* valid;  // typed after a refusal
    const char* shown;  // template of the value written back at column 76
};

const FieldEntry fieldEntries[] = {
    {"right ascension", 9, [](double v) { return v >= 0 && v <= 24; }, "6", "##.##"},
    {"declination", 11, [](double v) { return std::fabs(v) <= 90; }, "20", "###.#"},
    {"width", 13, [](double v) { return v >= 1 && v < 180; }, "40", "###.#"},
};

TEST(EntryFields, NewFieldEntriesReadOneNumberAloneAndAskAgainOutsideTheirRange) {
    constexpr int entryColumn = 77;
    for (std::size_t k = 0; k < std::size(fieldEntries); ++k) {
        const FieldEntry& f = fieldEntries[k];
        for (const BadText& t : badTexts(entryColumn)) {
            std::string keys = "{F8}{ENTER}{IDLE 3000}N";
            for (std::size_t before = 0; before < k; ++before) keys += std::string(fieldEntries[before].valid) + "{ENTER}";
            keys += t.text + "{ENTER}{SHOT after}";
            const bool accepted = t.alone && f.accepts(*t.alone);
            if (!accepted) keys += std::string(f.valid) + "{ENTER}";
            for (std::size_t rest = k + 1; rest < std::size(fieldEntries); ++rest)
                keys += std::string(fieldEntries[rest].valid) + "{ENTER}";
            const EntryRun run = runKeys(keys + "{IDLE 3000}{SHOT done}");
            const std::string what = caseName(f.name, t);
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            const Snapshot& after = run.shot("after");
            if (accepted) {
                if (k + 1 < std::size(fieldEntries)) {
                    EXPECT_EQ(after.cursorRow, f.row + 2) << what << ": next entry";
                }
            } else {
                EXPECT_EQ(after.cursorRow, f.row) << what << ": asked again";
                EXPECT_EQ(after.cursorColumn, entryColumn) << what;
                if (!t.alone) {
                    EXPECT_TRUE(after.rowHas(f.row + 1, "Redo from start")) << what;
                } else {
                    EXPECT_EQ(after.at(f.row, 76, 5), "     ") << what << ": the refused value is blanked";
                }
            }
            const Snapshot& done = run.shot("done");
            const double want = accepted ? *t.alone : std::stod(f.valid);
            EXPECT_EQ(done.at(f.row, 76, 5), formatTemplate(f.shown, {want})) << what << ": " << done.rows[f.row - 1];
            EXPECT_FALSE(done.rowHas(f.row, "-0")) << what << ": a negative zero";
            expectTidy(done, what);
        }
    }
}

// ---- the real program ----------------------------------------------------------

// A few of the same entries through the installed path: the binary, its
// command line and its screen dumps.
TEST(EntryFields, TheProgramItselfRefusesAndAsksAgain) {
    struct BinaryCase {
        const char* keys;
        int row;
        const char* text;
    };
    const BinaryCase cases[] = {
        {"{F2}{ENTER}1e999{ENTER}0{ENTER}7{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{SHOT s}", 12, "Month (1-12):   7 "},
        {"{F5}Tnan{ENTER}1{ENTER}2{ENTER}{SHOT s}", 3, "   1d 2 "},
        {"{F8}inf{ENTER}25{ENTER}{IDLE 3000}{F3}{SHOT s}", 5, "10 *  1:00"},
    };
    for (const BinaryCase& c : cases) {
        ProgramRun run;
        run.config("4\r\n");
        ASSERT_EQ(run.run(c.keys), 0) << c.keys << ": " << run.stderrText();
        const nlohmann::json shot = run.shot("s");
        ASSERT_TRUE(shot.is_object()) << c.keys;
        const std::string row = shot["text"][c.row - 1];
        EXPECT_NE(row.find(c.text), std::string::npos) << c.keys << ": " << row;
    }
}

}  // namespace
}  // namespace orr::test
