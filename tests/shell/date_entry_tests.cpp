// F2: the date and location screen, its fields, range checks and ending.
#include "shell_fixture.h"

namespace orr::test {
namespace {

// The constructor queues mode 4 and F2, so each test starts at the first question and adds its own
// answers before run(). The order is year, month, day, hour, latitude, longitude and, if a
// longitude was typed, west or east.
class DateEntry : public ShellRun {
protected:
    DateEntry() {
        withMode('4');
        press(fKey(2));
    }
    // The header's date line and the place line as they stand.
    std::string headerDate() const { return text(5, 27, 26); }
    std::string placeLine() const { return text(7, 24, 34); }
};

TEST_F(DateEntry, ScreenBeforeTheFirstValue) {
    run();
    expectAt(3, 12, " S E L E C T   N E W   D A T E   A N D   L O C A T I O N ");
    expectColours(3, 12, 14, 1, "title");
    // \xF8 is the degree sign in the PC character set, code page 437.
    EXPECT_EQ(placeLine(), "Latitude:  50\xF8    Longitude:    0\xF8");
    expectAt(22, 10, "Enter a new value or press Return to keep the old value");
    expectAt(10, 10, "Year (YYYY):    1987 ");
    expectColours(10, 10, 7, 1, "label");
    expectColours(10, 25, 7, 0, "value");
    EXPECT_EQ(pc().cursorRow(), 10);
    // The field begins with a blank in column 25, so column 26 is the first digit of the old
    // value.
    EXPECT_EQ(pc().cursorColumn(), 26);
    EXPECT_FALSE(pc().keyLineShown());
    // One beep comes from the main menu at start-up, one from the date screen.
    EXPECT_EQ(m.console.beeps, 2);
}

// The first round sets a place of its own, the second answers everything with Return. The date is
// carried over, but the place falls back to 50 and 0 instead of the values just entered. The
// second round needs six lines, not seven, because an empty longitude skips the west or east
// question.
TEST_F(DateEntry, ReturnEverywhereKeepsTheDateButResetsThePlace) {
    for (int i = 0; i < 4; ++i) line("");
    line("-33.5");
    line("151");
    line("e");
    press(fKey(2));
    for (int i = 0; i < 6; ++i) line("");
    run();
    EXPECT_EQ(headerDate(), "  1987 *  4 * 10 *  0:00  ");
    EXPECT_EQ(placeLine(), "Latitude:  50\xF8    Longitude:    0\xF8");
    expectAt(18, 36, " 50 ");
    expectAt(20, 36, " 0 \xF8");
    EXPECT_EQ(text(20, 45, 10), std::string(10, ' '));  // no hemisphere question
    expectAt(22, 27, "*** MAKE YOUR SELECTION ***");
    EXPECT_EQ(text(22, 10, 17), std::string(17, ' '));  // the hint is gone
    EXPECT_TRUE(pc().keyLineShown());
}

TEST_F(DateEntry, NewValuesReachTheHeaderAndThePlaceLine) {
    line("2000");
    line("1");
    line("1");
    line("12.5");
    line("-33.5");
    line("151.25");
    line("w");
    run();
    // The header rounds to whole numbers while the field keeps what was typed: 12.5 shows as
    // 13:00, latitude -33.5 as -34. West is negative, so 151.25 with w becomes -151.
    EXPECT_EQ(headerDate(), "  2000 *  1 *  1 * 13:00  ");
    EXPECT_EQ(placeLine(), "Latitude: -34\xF8    Longitude: -151\xF8");
    expectAt(16, 25, " 12.5 ");
    expectAt(20, 45, "West or East? (W/E): ");
    expectAt(22, 27, "*** MAKE YOUR SELECTION ***");
}

// An answer out of range uses up a line and the same question comes again, so a case lists more
// lines than there are fields when it has rejected values. An empty headerDate means that the date
// line is not checked.
struct FieldCase {
    const char* what;
    std::vector<std::string> lines;  // what is typed, Return after each
    std::string headerDate;
    std::string placeLine;
};

// Return after a rejected value does not bring back the earlier one: with 32 as the day, Return
// offers 32 again and is refused again, then 31.5 is refused and 5 accepted. Latitude differs:
// after -91, Return gives 50. Text is read as far as it is a number, so 12abc is 12 and abc is 0,
// which the year, hour and place accept but month and day would refuse.
const FieldCase fieldCases[] = {
    {"month 12, day 31, hour 24 accepted", {"", "12", "31", "24", "", ""}, "  1987 * 12 * 31 * 24:00  ",
     "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"day 32 asked again, kept by Return, then 5", {"", "", "32", "", "31.5", "5", "", "", ""},
     "  1987 *  4 *  5 *  0:00  ", "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"month 0 and day 0 asked again", {"", "0", "5", "0", "6", "", "", ""}, "  1987 *  5 *  6 *  0:00  ",
     "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"month 13 kept by Return, so asked until valid", {"", "13", "", "", "2", "", "", "", ""},
     "  1987 *  2 * 10 *  0:00  ", "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"12abc is 12, abc is 0", {"abc", "12abc", "", "abc", "abc", "abc", "e"}, "     0 * 12 * 10 *  0:00  ",
     "Latitude:   0\xF8    Longitude:    0\xF8"},
    {"hour 24.5 and -1 asked again", {"", "", "", "24.5", "-1", "23.4", "", ""}, "  1987 *  4 * 10 * 23:00  ",
     "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"latitude -90 accepted", {"", "", "", "", "-90", ""}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude: -90\xF8    Longitude:    0\xF8"},
    {"latitude -91 asked again, Return gives 50", {"", "", "", "", "-91", "", ""}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"longitude 180 W", {"", "", "", "", "", "180", "W"}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude:  50\xF8    Longitude: -180\xF8"},
    {"the word West means west", {"", "", "", "", "", "180", "West"}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude:  50\xF8    Longitude: -180\xF8"},
    {"blanks before west", {"", "", "", "", "", "90", "  west"}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude:  50\xF8    Longitude:  -90\xF8"},
    {"East and other words mean east", {"", "", "", "", "", "90", "East w"}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude:  50\xF8    Longitude:   90\xF8"},
    {"longitude -5 and 181 asked again", {"", "", "", "", "", "-5", "181", "20", "w"}, "  1987 *  4 * 10 *  0:00  ",
     "Latitude:  50\xF8    Longitude:  -20\xF8"},
    {"February 31 accepted", {"", "2", "31", "", "", ""}, "  1987 *  2 * 31 *  0:00  ",
     "Latitude:  50\xF8    Longitude:    0\xF8"},
    {"a huge year never crashes", {"1e300", "", "", "", "", ""}, "", "Latitude:  50\xF8    Longitude:    0\xF8"},
};

TEST(DateEntryFields, RangesAndNumbers) {
    for (const FieldCase& c : fieldCases) {
        ProgramRig r;
        r.withMode('4');
        r.press(fKey(2));
        for (const std::string& l : c.lines) r.line(l);
        r.run();
        EXPECT_EQ(r.ending.status, 0) << c.what;
        if (!c.headerDate.empty()) {
            EXPECT_EQ(r.text(5, 27, 26), c.headerDate) << c.what;
        }
        EXPECT_EQ(r.text(7, 24, 34), c.placeLine) << c.what;
        // The prompt shows that the lines carried the entry to its end. With one line too few, the
        // screen would still be waiting in a field.
        r.expectAt(22, 27, "*** MAKE YOUR SELECTION ***", c.what);
    }
}

// The refused 13 takes the place of the old month in the field, which is why a plain Return would
// submit it again.
TEST_F(DateEntry, RejectedMonthIsBlankedAndAskedAgainWithItsValue) {
    line("");
    line("13");
    run();  // waiting on the month again
    expectAt(12, 10, "Month (1-12):   13  ");
    EXPECT_EQ(pc().cursorRow(), 12);
    EXPECT_EQ(pc().cursorColumn(), 26);
}

// What counts is whether something was typed, not its value: a typed 0 leads to the question, an
// empty line does not. The keys end here, so the question is still open.
TEST_F(DateEntry, ZeroLongitudeStillAsksForTheHemisphere) {
    for (int i = 0; i < 5; ++i) line("");
    line("0");
    run();
    expectAt(20, 45, "West or East? (W/E): ");
}

// F3 arrives at the month question. Were it kept for later, it would open the heliocentric page
// once the six answers are complete.
TEST_F(DateEntry, FunctionKeysDuringTheEntryAreLost) {
    line("");
    press(fKey(3));
    for (int i = 0; i < 5; ++i) line("");
    run();
    expectAt(22, 27, "*** MAKE YOUR SELECTION ***");
    expectAt(3, 12, " S E L E C");  // still the date screen
}

// Date entry ends in the main menu's key loop wherever F2 was pressed. F9 tells the two loops
// apart, since it means something different in each.
TEST(DateEntryFromViews, F2InTheJupiterViewEndsInTheMainMenu) {
    ProgramRig r;
    r.withMode('4');
    r.press(fKey(7));
    r.press(fKey(2));
    for (int i = 0; i < 6; ++i) r.line("");
    r.press(fKey(9));  // the main menu's F9: the heliocentric page, not the Jupiter view redrawn
    r.run();
    EXPECT_EQ(r.pc().displayMode(), 0);
    r.expectAt(3, 21, "  H E L I O C E N T R I C   D A T A  ");
}

// After the entry the prompt appears but the date screen stays; it takes F1 to draw the menu
// itself.
TEST_F(DateEntry, AfterTheRunF1BringsTheMainMenuBack) {
    for (int i = 0; i < 6; ++i) line("");
    press(fKey(1));
    run();
    expectAt(3, 17, "P L A N E T S  ,  M O O N S   A N D   S T A R S");
}

}  // namespace
}  // namespace orr::test

namespace orr::test {
namespace {

TEST(DateEntryExtremes, ExtremeValuesReachEveryScreenSafely) {
    // The largest year either way, the edges of every range: every screen is
    // drawn for them without a crash or a hang (the sanitizers watch).
    for (const char* year : {"1e308", "-1e308", "-4712", "99999"}) {
        for (bool starMap : {false, true}) {
            ProgramRig r;
            // Without a catalogue the star map would end in the missing file message and no stars
            // would be plotted for these values.
            r.options.dataDirectory = ORRAMUND_BUILD_DATA_DIR;  // the shipped catalogue
            r.withMode('4');
            r.press(fKey(2));
            for (const char* l : {year, "12", "31", "24", "-90", "180", "w"}) r.line(l);
            if (starMap) {
                r.press(fKey(8));
                r.line("24");  // the star map's hour; the keys end while it plots
            } else {
                // The path is heliocentric page, geocentric pages 1 and 2, solar view, Jupiter
                // view and its redraw, sky window and its redraw, then the sky window's help. Its
                // title, checked below, shows that the run got through them all.
                for (int k : {3, 4, 4, 5, 7, 9, 6, 9, 1}) r.press(fKey(k));
            }
            r.run();
            EXPECT_EQ(r.ending.status, 0) << year << ": " << r.ending.message;
            if (!starMap) r.expectAt(1, 4, "HELP: Geocentric view of Solar system", year);
        }
    }
}

}  // namespace
}  // namespace orr::test
