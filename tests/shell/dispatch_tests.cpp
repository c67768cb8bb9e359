// The switchboard: the key tables, the main menu and the moves between the
// text screens, quitting.
#include <array>

#include "shell/dispatch.h"
#include "shell_fixture.h"

namespace orr::test {
namespace {

// One key pressed in one key loop, and the screen that must follow. The text is printed when the
// case fails.
struct TableCase {
    KeyLoop loop;
    int key;
    Screen want;
    const char* what;
};

// A result ending in Keys, or mainMenuLoop, goes back to waiting for a key without drawing. Those
// ending in Redrawn or Entered draw again, so F9 on a data page and F9 in a view must not give the
// same kind of result.
const TableCase tableCases[] = {
    {KeyLoop::mainMenu, 1, Screen::mainMenuRedrawn, "F1 on the main menu redraws it"},
    {KeyLoop::mainMenu, 4, Screen::geocentricPage1, "F4 on the main menu: geocentric page 1"},
    {KeyLoop::mainMenu, 9, Screen::heliocentricPage, "F9 on the main menu: heliocentric page"},
    {KeyLoop::heliocentricPage, 3, Screen::heliocentricPage, "F3 redraws the heliocentric page"},
    {KeyLoop::heliocentricPage, 9, Screen::heliocentricKeys, "F9 on a data page: nothing"},
    {KeyLoop::geocentricPage1, 9, Screen::geocentric1Keys, "F9 on page 1: nothing"},
    {KeyLoop::geocentricPage2, 9, Screen::geocentric2Keys, "F9 on page 2: nothing"},
    {KeyLoop::geocentricPage1, 3, Screen::heliocentricPage, "F3 on page 1: heliocentric page"},
    {KeyLoop::geocentricPage1, 4, Screen::geocentricPage2, "F4 on page 1: page 2"},
    {KeyLoop::geocentricPage2, 4, Screen::solarViewEntered, "F4 on page 2: solar view"},
    {KeyLoop::solarView, 4, Screen::skyWindowEntered, "F4 in the solar view: sky window"},
    {KeyLoop::jupiterView, 5, Screen::solarViewEntered, "F5 in the Jupiter view: solar view"},
    {KeyLoop::solarView, 7, Screen::jupiterViewEntered, "F7 in the solar view: Jupiter view"},
    {KeyLoop::solarView, 9, Screen::solarViewRedrawn, "F9 in the solar view: redrawn"},
    {KeyLoop::jupiterView, 9, Screen::jupiterViewRedrawn, "F9 in the Jupiter view: redrawn"},
    {KeyLoop::solarView, 1, Screen::solarViewHelp, "F1 in the solar view: help over the view"},
    {KeyLoop::jupiterView, 1, Screen::jupiterViewHelp, "F1 in the Jupiter view: its own help"},
    {KeyLoop::skyWindow, 8, Screen::starBackground, "F8 in the sky window: star background"},
    {KeyLoop::skyWindow, 9, Screen::skyWindowEntered, "F9 in the sky window: opened afresh"},
    {KeyLoop::skyWindow, 4, Screen::skyWindowEntered, "F4 in the sky window: opened afresh"},
    {KeyLoop::starMap, 4, Screen::heliocentricPage, "F4 on the star map: heliocentric page"},
    {KeyLoop::starMap, 8, Screen::starMapEntered, "F8 on the star map: opened afresh"},
    {KeyLoop::starMap, 9, Screen::starMapEntered, "F9 on the star map: opened afresh"},
    {KeyLoop::starMap, 1, Screen::starMapHelp, "F1 on the star map: its help"},
    {KeyLoop::mainMenu, 0, Screen::mainMenuLoop, "no key: the loop goes on"},
    {KeyLoop::skyWindow, 11, Screen::skyWindowKeys, "a number out of range: the loop goes on"},
    {KeyLoop::starMap, -3, Screen::starMapKeys, "a negative number: the loop goes on"},
};

// Looks the moves up without running the program. Key numbers go from 1 to 10; 0, 11 and -3 must
// lead back to the loop they came from and not reach outside the table.
TEST(KeyTables, MovesBetweenScreens) {
    for (const TableCase& c : tableCases) EXPECT_EQ(nextScreen(c.loop, c.key), c.want) << c.what;
}

// The rows are indexed from 0, so keys[1] is F2 and keys[9] is F10.
TEST(KeyTables, EveryScreenHasDateEntryOnF2AndQuitOnF10) {
    for (const KeyLoopRow& row : keyLoops) {
        EXPECT_EQ(row.keys[1], Screen::dateEntry);
        EXPECT_EQ(row.keys[9], Screen::quit);
    }
}

using Dispatch = ShellRun;

constexpr std::string_view menuPrompt = "*** MAKE YOUR SELECTION ***";
// The three data page titles stand at the same place, row 3 from column 21. Their blanks are part
// of the comparison.
constexpr std::string_view helioTitle = "  H E L I O C E N T R I C   D A T A  ";
constexpr std::string_view geo1Title = "  G E O C E N T R I C   D A T A    1 ";
constexpr std::string_view geo2Title = "  G E O C E N T R I C    D A T A    2  ";

// Reads as many cells as the expected title has, so a longer title on the screen with the same
// beginning would match too.
std::string titleOf(const ProgramRig& r, std::string_view title) { return r.text(3, 21, static_cast<int>(title.size())); }

// No key follows the mode, so the run stops while the menu waits, and the one beep is the menu's
// own.
TEST_F(Dispatch, StartUpEndsInTheMainMenuWithAPromptAndABeep) {
    withMode('4');
    run();
    expectAt(22, 27, menuPrompt);
    EXPECT_TRUE(pc().cell(22, 27).blink);
    EXPECT_EQ(pc().cell(22, 27).fg, 15);
    expectAt(3, 17, "P L A N E T S  ,  M O O N S   A N D   S T A R S");
    expectAt(5, 27, "  1987 *  4 * 10 *  0:00  ");
    expectAt(7, 24, "Latitude:  50\xF8    Longitude:    0\xF8");
    expectAt(9, 3, "F1 HELP ");
    expectColours(9, 3, 7, 1, "key name");
    expectColours(9, 11, 7, 0, "key description");
    expectAt(20, 3, "F4 NEXT   Browse                     F10 QUIT ");
    EXPECT_TRUE(pc().keyLineShown());
    EXPECT_TRUE(pc().functionKeysArmed());
    EXPECT_EQ(m.console.beeps, 1);
}

TEST_F(Dispatch, F4OnTheMainMenuOpensGeocentricPage1AndF9TheHeliocentricPage) {
    withMode('4');
    press(fKey(4));
    run();
    EXPECT_EQ(titleOf(*this, geo1Title), geo1Title);

    // A new start is needed because F9 must be pressed on the main menu; on page 1, where the
    // first run stopped, it does nothing.
    ProgramRig nine;
    nine.withMode('4');
    nine.press(fKey(9));
    nine.run();
    EXPECT_EQ(titleOf(nine, helioTitle), helioTitle);
}

TEST_F(Dispatch, NextRunsThroughTheThreeDataPages) {
    withMode('4');
    press(fKey(3));
    press(fKey(4));
    press(fKey(4));
    run();
    EXPECT_EQ(titleOf(*this, geo2Title), geo2Title);
    expectAt(23, 15, "NR = Not Rising             NS = Not Setting");
}

// Both runs open the same page, one of them with extra keys. Comparing the whole screen catches an
// echoed letter or a moved line as well as a wrong page.
TEST_F(Dispatch, LettersDigitsAndCursorKeysAreDiscardedAndF9ChangesNothing) {
    withMode('4');
    press(fKey(3));
    run();
    const std::string before = screen();

    ProgramRig noisy;
    noisy.withMode('4');
    noisy.press(fKey(3));
    noisy.type("abc123 q\r");
    noisy.press(extendedKey(scan::up));
    noisy.press(fKey(9));
    noisy.type("x");
    noisy.run();
    EXPECT_EQ(noisy.screen(), before);
}

TEST_F(Dispatch, HeliocentricPageIsIdempotentAndNamesTheEarth) {
    withMode('4');
    press(fKey(3));
    run();
    const std::string once = screen();
    expectAt(13, 8, "EARTH");
    expectAt(13, 30, "  1.00");
    expectAt(13, 39, "  0.02");

    // The second F3 draws the page over itself, so text left behind or values changed by
    // calculating twice would make the screens differ.
    ProgramRig twice;
    twice.withMode('4');
    twice.press(fKey(3));
    twice.press(fKey(3));
    twice.run();
    EXPECT_EQ(twice.screen(), once);
}

// The help returns to the heliocentric page, and F2 is pressed there. Six Returns finish the date
// entry, which leaves the main menu's loop active for the last F1. The heliocentric page and its
// help add no beep to the four counted.
TEST_F(Dispatch, F1OnTheMainMenuRedrawsItWithABeep) {
    withMode('4');
    press(fKey(3));
    press(fKey(1));  // the heliocentric page's help
    type(" ");
    press(fKey(2));
    for (int i = 0; i < 6; ++i) type("\r");
    press(fKey(1));
    run();
    expectAt(3, 17, "P L A N E T S  ,  M O O N S   A N D   S T A R S");
    expectAt(22, 27, menuPrompt);
    expectAt(10, 3, "F2 DATE ");  // no longer the date screen
    expectAt(9, 3, "F1 HELP ");
    // start-up, date screen, its run, the redrawn menu
    EXPECT_EQ(m.console.beeps, 4);
}

TEST_F(Dispatch, F10QuitsWithStatusZeroOnAClearTextScreen) {
    withMode('4');
    press(fKey(3));
    press(fKey(10));
    type("never read");
    run();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(pc().displayMode(), 0);
    for (int r = 1; r <= 24; ++r) EXPECT_TRUE(rowBlank(r)) << r;
    // F10 ends the run at once: the text typed after it is still queued in full.
    EXPECT_EQ(m.console.keysLeft().size(), std::string("never read").size());
}

// The same moment is reached in two ways and must give the same page. T takes two numbers, each
// ended by Return, and F steps forward: 1 and 0 lead from 10 April to 11 April, the day typed as
// the third answer in the reference run.
TEST_F(Dispatch, DataPagesAfterSolarStepsShowTheWholeTableForTheNewMoment) {
    // A step of the solar view leaves the Moon and the places of the bodies
    // from the old moment; geocentric page 2 must match a date typed in.
    withMode('4');
    press(fKey(5));
    type("T1\r0\rF");
    press(fKey(4));  // the sky window, which computes everything anyway...
    press(fKey(3));
    press(fKey(4));
    press(fKey(4));
    run();
    const std::string stepped = screen();

    ProgramRig typed;
    typed.withMode('4');
    typed.press(fKey(2));
    // Empty answers keep the starting year, month and hour and give the place the defaults it
    // already has, so the day is the one thing that changes.
    for (const char* l : {"", "", "11", "", "", ""}) typed.line(l);
    typed.press(fKey(3));
    typed.press(fKey(4));
    typed.press(fKey(4));
    typed.run();
    EXPECT_EQ(stepped, typed.screen());

    // The sky window computes everything and could hide values left over from the old moment; this
    // run goes from the step straight to the pages.
    ProgramRig straight;  // no sky window between the step and the pages
    straight.withMode('4');
    straight.press(fKey(5));
    straight.type("T1\r0\rF");
    straight.press(fKey(3));
    straight.press(fKey(4));
    straight.press(fKey(4));
    straight.run();
    EXPECT_EQ(straight.screen(), typed.screen());
}

// Thirty days from 10 April is 10 May, so the reference run types month 5 and leaves the day
// alone. The date line alone would not do as proof, because it could be right while the planets
// are still drawn at their old places.
TEST_F(Dispatch, TheSolarViewAfterJupiterStepsShowsThePlanetsOfTheNewMoment) {
    // Jupiter's steps move only the time base: the planets the solar view
    // then draws must be those of the new moment, not of the old one.
    withMode('4');
    press(fKey(7));
    type("T30\r0\rF");
    press(fKey(5));
    run();

    ProgramRig typed;
    typed.withMode('4');
    typed.press(fKey(2));
    for (const char* l : {"", "5", "", "", "", ""}) typed.line(l);
    typed.press(fKey(5));
    typed.run();
    EXPECT_EQ(row(1), typed.row(1)) << "the same date line";
    EXPECT_EQ(pc().framebuffer(), typed.pc().framebuffer()) << "the same planets";
}

TEST_F(Dispatch, TheSkyWindowAfterStepsOfTheOrbitViewsShowsTheNewMoment) {
    // Those steps leave the Moon and the constellations of the old moment
    // (Jupiter's: every body); the sky window shows them all.
    struct Case {
        const char* what;
        int view;
        const char* steps;
        // Six answers are enough because the empty longitude asks for no hemisphere.
        std::array<const char*, 6> typed;  // the date screen's answers for the same moment
    };
    const Case cases[] = {
        {"after a solar step", 5, "T1\r0\rF", {"", "", "11", "", "", ""}},
        {"after a Jupiter step", 7, "T30\r0\rF", {"", "5", "", "", "", ""}},
    };
    // The stepped run enters the sky window from a view, the reference run from the main menu.
    // Text and pixels are compared separately, since a stale body might show in just one of them.
    for (const Case& c : cases) {
        ProgramRig stepped;
        stepped.withMode('4');
        stepped.press(fKey(c.view));
        stepped.type(c.steps);
        stepped.press(fKey(6));
        stepped.run();

        ProgramRig typed;
        typed.withMode('4');
        typed.press(fKey(2));
        for (const char* l : c.typed) typed.line(l);
        typed.press(fKey(6));
        typed.run();
        EXPECT_EQ(stepped.screen(), typed.screen()) << c.what;
        EXPECT_EQ(stepped.pc().framebuffer(), typed.pc().framebuffer()) << c.what;
    }
}

// Each of the 3000 rounds opens the heliocentric page, geocentric page 1 and its help, and k
// returns to page 1. That makes 12,000 keys, and page 1 is where the run must end.
TEST_F(Dispatch, ALongSessionDoesNotGrowTheStack) {
    // Thousands of screens one after the other: a recursive design would run
    // out of stack (and AddressSanitizer would say so) long before the end.
    withMode('4');
    for (int i = 0; i < 3000; ++i) {
        press(fKey(3));
        press(fKey(4));
        press(fKey(1));
        type("k");
    }
    run();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(titleOf(*this, geo1Title), geo1Title);
}

}  // namespace
}  // namespace orr::test
