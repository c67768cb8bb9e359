// The entries of the graphic views against bad texts: the step interval, the
// sky window's planet number and the star map's hour and new field end with
// the value their rules give or the refusal they give; nothing spills over.
#include "entry_run.h"

#include <gtest/gtest.h>

namespace orr::test {
namespace {

using namespace entry;

// ---- the step interval (T) of the three moving views ------------------------------

struct StepView {
    // The name goes into failure messages; `open` is the key script that brings the view up from
    // the start of the program.
    const char* name;
    const char* open;
};

// Adding a view here puts it through both interval tests, which rely on T asking for days and then
// hours at the same screen places and on F stepping forward.
const StepView stepViews[] = {
    {"solar view", "{F5}"},
    {"Jupiter view", "{F7}"},
    {"sky window", "{F6}"},
};

// Screen rows and columns count from 1. Up to column 80 the days entry has 80 - 73 + 1 = 8
// characters of room and the hours entry 3, so the same bad text can be cut to a different number
// in each: "1e999" stays whole for days but becomes "1e9" for hours.
constexpr int intervalRow = 3, daysColumn = 73, hoursColumn = 78;
// The limit itself is already refused, as the check below is total < 10000.
constexpr double longestStepDays = 10000;

// The template is eight characters wide and starts at the days column, so one string covers the
// days, the "d" and the hours up to column 80.
std::string intervalShown(double days, double hours) { return formatTemplate("####d## ", {days, hours}); }

// For each text the test works out which further answers the program will ask for, adds them to
// the script, and then runs it once. A wrong forecast shifts the later keys into other prompts, so
// the script and the expected text must be changed together.
TEST(EntryFields, StepIntervalEntriesReadOneNumberAloneAndRefuseTotalsOutOfRange) {
    for (const StepView& v : stepViews) {
        for (const bool daysEntry : {true, false}) {
            const int column = daysEntry ? daysColumn : hoursColumn;
            for (const BadText& t : badTexts(column)) {
                const std::string what = std::string(v.name) + (daysEntry ? " days" : " hours") + " <- " + t.label;
                // To reach the hours entry the days are first answered with 0. The shot "before"
                // is taken ahead of the bad text, as the base for the beep count.
                std::string keys = std::string(v.open) + "T" + (daysEntry ? "" : "0{ENTER}") + "{SHOT before}" +
                                   t.text + "{ENTER}{SHOT after}";
                std::string shown;
                bool acceptedTotal = true;
                // A text that is not a number alone is refused on the spot and the same entry asks
                // again. For days, 2 and then 3 hours follow; for hours, the 2 joins the 0 days
                // given earlier.
                if (!t.alone) {
                    keys += "2{ENTER}" + std::string(daysEntry ? "3{ENTER}" : "");
                    shown = daysEntry ? intervalShown(2, 3) : intervalShown(0, 2);
                } else {
                    // The range applies to the sum in days. A days text is followed by 3 hours,
                    // adding 3/24 = 0.125; an hours text stands beside 0 days, so 111 hours make
                    // 4.625 days and pass, while eight ones typed as days are refused.
                    const double total = daysEntry ? *t.alone + 3.0 / 24 : *t.alone / 24;
                    acceptedTotal = total >= 0 && total < longestStepDays;
                    const bool accepted = acceptedTotal;
                    if (daysEntry) keys += "3{ENTER}";
                    // This shot comes after both numbers are in, since the total can be judged no
                    // earlier.
                    keys += "{SHOT again}";
                    if (accepted) {
                        shown = daysEntry ? intervalShown(*t.alone, 3) : intervalShown(0, *t.alone);
                    } else {
                        // A refused total throws away both numbers and starts again at the days,
                        // so two new answers are needed even when the hours were the bad part.
                        keys += "2{ENTER}3{ENTER}";
                        shown = intervalShown(2, 3);
                    }
                }
                const EntryRun run = runKeys(keys + "{SHOT done}");
                ASSERT_EQ(run.status, 0) << what << ": " << run.message;
                const Snapshot& after = run.shot("after");
                if (!t.alone) {
                    // The message stands one row below the entry; `rows` counts from 0, so rows[3]
                    // is screen row 4.
                    EXPECT_TRUE(after.rowHas(intervalRow + 1, "Redo from start")) << what << ": " << after.rows[3];
                    EXPECT_EQ(after.cursorRow, intervalRow) << what << ": read again";
                    EXPECT_EQ(after.cursorColumn, column) << what << ": read again at the same place";
                } else if (const Snapshot& again = run.shot("again"); !acceptedTotal) {
                    // Both numbers are wiped and just the "d" of the template is left, with the
                    // cursor back at the days.
                    EXPECT_EQ(again.at(intervalRow, daysColumn, 8), "    d   ") << what << ": asked again";
                    EXPECT_EQ(again.cursorColumn, daysColumn) << what;
                    EXPECT_GT(again.beeps, run.shot("before").beeps) << what << ": a refused interval beeps";
                }
                const Snapshot& done = run.shot("done");
                // A value too wide for its field runs on past column 80.
                const std::string fits = shown.substr(0, static_cast<std::size_t>(roomFrom(daysColumn)));
                // The expected text was cut to the eight columns left on the row, because `at`
                // cannot return more than the row holds.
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
    // The runs start on 10 April 1987 at 0 hours. In the last case "abc" and "nan" are refused
    // where they stand, leaving 1 day and 2 hours, which is 11 April at 2.00.
    const Step steps[] = {
        {"1{ENTER}-6{ENTER}", "1987  4 10 18.00"},
        {"0{ENTER}30{ENTER}", "1987  4 11  6.00"},
        {"-0{ENTER}-0{ENTER}", "1987  4 10  0.00"},
        {"abc{ENTER}1{ENTER}nan{ENTER}2{ENTER}", "1987  4 11  2.00"},
    };
    for (const StepView& v : stepViews)
        for (const Step& s : steps) {
            // F makes one step forwards, so the date line shows the start plus exactly one
            // interval.
            const EntryRun run = runKeys(std::string(v.open) + "T" + s.entries + "F{SHOT done}");
            const std::string what = std::string(v.name) + " " + s.entries;
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            EXPECT_EQ(run.shot("done").at(1, 62, 16), s.dateLine) << what;
        }
}

// ---- the sky window's planet number (P) ---------------------------------------

TEST(EntryFields, PlanetNumberReadsOneNumberAloneAndAnythingOutsideZeroToTenIsTheSun) {
    // Column 77 leaves four characters, so "1e999" is read as 1e99, "-1e999" as -1e9 and the 200
    // ones as 1111. These are numbers alone but out of range, and they give the Sun without a
    // second question.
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
        // A refusal leaves the prompt open, and the 5 typed next must choose Jupiter. Seeing Mars
        // here would mean that the 5 never reached the entry.
        if (!t.alone) {
            EXPECT_TRUE(after.rowHas(row + 1, "Redo from start")) << what << ": " << after.rows[row];
            EXPECT_EQ(after.cursorRow, row) << what;
            EXPECT_EQ(after.cursorColumn, column) << what;
            EXPECT_TRUE(done.rowHas(1, "GEOCENTRIC VIEW OF JUPITER")) << what << ": " << done.rows[0];
            EXPECT_EQ(done.at(row, column, 2), " 5") << what;
        } else {
            // Empty, blank and "-0" texts count as 0, the Sun's own number; the out-of-range ones
            // end there too, and the field shows 0 instead of what was typed.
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
    // The number is rounded before its range is checked: 10.4 becomes 10 and is still Halley,
    // while 11 falls back to the Sun. The Moon's number 3 is shown as the letter M.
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
    // `rfind` with position 0 tests whether the row begins with the text. The text is 35
    // characters long, so the hour entry starts at column 36.
    EXPECT_EQ(row.rfind("DATE: 1987  4 10   HOUR (0 TO 24): ", 0), 0u) << what << ": " << row;
    // An ASSERT in this helper leaves the helper and not the test that called it, so the caller's
    // later checks still run.
    const std::size_t at = row.find(label);
    ASSERT_NE(at, std::string::npos) << what << ": " << row;
    const std::string time = row.substr(at + label.size(), 5);
    const auto digitOrBlank = [](char c) { return c == ' ' || std::isdigit(static_cast<unsigned char>(c)); };
    // The shape is checked before the conversions, since `stoi` throws on text without digits. A
    // leading blank is allowed in both halves, as in " 7: 5".
    ASSERT_TRUE(time.size() == 5 && time[2] == ':' && digitOrBlank(time[0]) && std::isdigit(static_cast<unsigned char>(time[1])) &&
                digitOrBlank(time[3]) && std::isdigit(static_cast<unsigned char>(time[4])))
        << what << ": " << row;
    // Upper limits are enough here, because the shape check has already ruled out a minus sign.
    EXPECT_LT(std::stoi(time.substr(0, 2)), 24) << what;
    EXPECT_LT(std::stoi(time.substr(3, 2)), 60) << what;
    // Then the constellation; the echo of a long entry may stand after it.
    const std::string rest = row.substr(at + label.size() + 5);
    // The length is tested first so that rest[2] exists: two blanks, then a capital letter.
    EXPECT_TRUE(rest.size() > 3 && rest.rfind("  ", 0) == 0 && rest[2] >= 'A' && rest[2] <= 'Z')
        << what << ": " << row;
}

// The hour of the header box's date row (row 5), as a date screen opened
// afterwards shows the hour in effect.
std::string headerHour(const Snapshot& s) {
    // The hour is the two characters before ":00", so "10 *  1:00" gives " 1" with its blank.
    const std::size_t end = s.rows[4].find(":00");
    return end == std::string::npos || end < 2 ? "?" : s.rows[4].substr(end - 2, 2);
}

TEST(EntryFields, StarMapHourReadsOneNumberAloneAndKeepsTheSiderealTimeInTheDay) {
    constexpr int hourColumn = 36;
    // The hour is asked for in two places: on opening the map, and again by S once a map opened
    // with an empty answer is up.
    for (const char* open : {"{F8}", "{F8}{ENTER}{IDLE 3000}S"}) {
        for (const BadText& t : badTexts(hourColumn)) {
            std::string keys = std::string(open) + t.text + "{ENTER}{SHOT after}";
            if (!t.alone) keys += "6{ENTER}";
            // F2 opens the date screen last, because its header box shows the hour that the map
            // handed on to the rest of the program.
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
            // The field width on row 13 must still be 30.0, which shows that the hour entry did
            // not disturb the map's other values.
            EXPECT_EQ(done.at(13, 76, 5), " 30.0") << what << ": " << done.rows[12];
            // The hour is brought into 0 to 24 for the rest of the program.
            const std::string hour = headerHour(run.shot("date"));
            // When `headerHour` finds no hour it returns the single character "?", and hour[1] is
            // then the terminating null, which fails here before `stoi` could throw.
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
    // Whole days are dropped from the hour: 25 - 24 = 1, -1 + 24 = 23, and 48.25 leaves 0.25,
    // shown as hour 0.
    const Hour hours[] = {{"25", " 1"}, {"-1", "23"}, {"24", " 0"}, {"48.25", " 0"}, {"-0", " 0"}, {"", " 0"}};
    for (const Hour& h : hours) {
        const EntryRun run = runKeys(std::string("{F8}") + h.typed + "{ENTER}{IDLE 3000}{SHOT done}{F2}{SHOT date}");
        ASSERT_EQ(run.status, 0) << h.typed << ": " << run.message;
        // This also checks that the row still reads 10 April, so 25 hours must not move the date
        // to the 11th.
        expectSiderealLine(run.shot("done"), h.typed);
        EXPECT_EQ(headerHour(run.shot("date")), h.kept) << h.typed;
    }
}

// ---- the star map's new field (N) -------------------------------------------------

struct FieldEntry {
    const char* name;
    // The entry's screen row. The refusal message appears on the next row and the following entry
    // two rows down.
    int row;
    // The range test for a text that has already been read as a number alone.
    bool (*accepts)(double);
    const char* valid;  // typed after a refusal
    const char* shown;  // template of the value written back at column 76
};

// The order must be the order in which N asks, because the test answers the other entries by their
// place in this table. Both ends count for right ascension and declination, but a width of 180 is
// refused. An empty text, read as 0, is therefore accepted by the first two and refused by the
// width.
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
            // The entries ahead of the one under test get their valid answers, so that the bad
            // text lands in entry k.
            for (std::size_t before = 0; before < k; ++before) keys += std::string(fieldEntries[before].valid) + "{ENTER}";
            keys += t.text + "{ENTER}{SHOT after}";
            // There are two ways to be refused, not being a number alone or lying out of range;
            // both ask again in the same place and need one more answer.
            const bool accepted = t.alone && f.accepts(*t.alone);
            if (!accepted) keys += std::string(f.valid) + "{ENTER}";
            for (std::size_t rest = k + 1; rest < std::size(fieldEntries); ++rest)
                keys += std::string(fieldEntries[rest].valid) + "{ENTER}";
            const EntryRun run = runKeys(keys + "{IDLE 3000}{SHOT done}");
            const std::string what = caseName(f.name, t);
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            const Snapshot& after = run.shot("after");
            if (accepted) {
                // The width is the last entry, so no next row can be checked after it.
                if (k + 1 < std::size(fieldEntries)) {
                    EXPECT_EQ(after.cursorRow, f.row + 2) << what << ": next entry";
                }
            } else {
                EXPECT_EQ(after.cursorRow, f.row) << what << ": asked again";
                EXPECT_EQ(after.cursorColumn, entryColumn) << what;
                // The message belongs to texts that are not a number alone. A number out of range
                // is just blanked and asked for again.
                if (!t.alone) {
                    EXPECT_TRUE(after.rowHas(f.row + 1, "Redo from start")) << what;
                } else {
                    EXPECT_EQ(after.at(f.row, 76, 5), "     ") << what << ": the refused value is blanked";
                }
            }
            const Snapshot& done = run.shot("done");
            const double want = accepted ? *t.alone : std::stod(f.valid);
            EXPECT_EQ(done.at(f.row, 76, 5), formatTemplate(f.shown, {want})) << what << ": " << done.rows[f.row - 1];
            // "-0" is accepted as right ascension and declination, and its sign must not survive
            // into the value written back.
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
    // In the first script 1e999 and 0 are both refused as months before 7 is taken. In the last,
    // "inf" is refused and 25 is reduced to 1, with the day still the 10th.
    const BinaryCase cases[] = {
        {"{F2}{ENTER}1e999{ENTER}0{ENTER}7{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{SHOT s}", 12, "Month (1-12):   7 "},
        {"{F5}Tnan{ENTER}1{ENTER}2{ENTER}{SHOT s}", 3, "   1d 2 "},
        {"{F8}inf{ENTER}25{ENTER}{IDLE 3000}{F3}{SHOT s}", 5, "10 *  1:00"},
    };
    for (const BinaryCase& c : cases) {
        ProgramRun run;
        // The stored display mode 4 spares the script the display selection, so its first key
        // already goes to the menu.
        run.config("4\r\n");
        ASSERT_EQ(run.run(c.keys), 0) << c.keys << ": " << run.stderrText();
        const nlohmann::json shot = run.shot("s");
        // A shot that was not dumped is no object, and the test stops here instead of indexing
        // into it.
        ASSERT_TRUE(shot.is_object()) << c.keys;
        const std::string row = shot["text"][c.row - 1];
        EXPECT_NE(row.find(c.text), std::string::npos) << c.keys << ": " << row;
    }
}

}  // namespace
}  // namespace orr::test
