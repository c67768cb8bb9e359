// The help pages: their texts and colours, and the keys that end them.
#include "shell/help_pages.h"
#include "shell/help_texts.h"
#include "shell_fixture.h"

namespace orr::test {
namespace {

// Titles start in column 4 and body lines in column 10, so a case gives the rows alone. One sample
// line stands for the body of its page.
struct HelpCase {
    HelpPage page;
    int titleRow;
    std::string title;
    int sampleRow;
    std::string sample;
};

const HelpCase helpCases[] = {
    {HelpPage::heliocentric, 3, "HELP: Heliocentric data", 15, "\xEC = (omega) argument of perihelion [deg]"},
    {HelpPage::geocentric1, 4, "HELP: Geocentric data 1", 15, " \xE0 = right ascension [hours]"},
    {HelpPage::geocentric2, 4, "HELP: Geocentric data 2", 13, "NS = not setting (more then 24 hours above horizon)"},
    {HelpPage::solarSystem, 4, "HELP: Solar system", 21, "(from the Sun) points to the vernal equinox."},
    {HelpPage::jupiterMoons, 4, "HELP: Moons of Jupiter", 16, "To redraw screen for latest date press F9."},
    {HelpPage::skyWindow, 1, "HELP: Geocentric view of Solar system", 22,
     "the height (degrees) above the horizon on the side of window."},
    {HelpPage::stars, 1, "HELP: Stars", 19, "To interrupt plotting of stars press X."},
};

TEST(HelpPages, TitleTextColoursAndPrompt) {
    for (const HelpCase& c : helpCases) {
        TestMachine m;
        // The key is queued first because the page waits for one before showHelpPage returns. The
        // text is still on the screen afterwards, which is what the checks below read; replacing
        // it is left to the caller.
        m.console.type("k");
        m.pc->showKeyLine(true);
        showHelpPage(*m.pc, c.page);
        // Collects n cells from a row as a string, since this test has a bare machine without the
        // rig's text().
        auto at = [&](int row, int column, std::size_t n) {
            std::string s;
            for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(m.pc->cell(row, column + static_cast<int>(i)).ch);
            return s;
        };
        EXPECT_EQ(at(c.titleRow, 4, c.title.size()), c.title);
        // In the PC palette this is yellow on blue; the body's 7 is light grey.
        EXPECT_EQ(m.pc->cell(c.titleRow, 4).fg, 14) << c.title;
        EXPECT_EQ(m.pc->cell(c.titleRow, 4).bg, 1) << c.title;
        EXPECT_EQ(at(c.sampleRow, 10, c.sample.size()), c.sample) << c.title;
        EXPECT_EQ(m.pc->cell(c.sampleRow, 10).fg, 7) << c.title;
        EXPECT_EQ(m.pc->cell(24, 1).bg, 1) << c.title << ": the whole screen is blue";
        EXPECT_EQ(at(23, 49, 25), "Press any key to continue") << c.title;
        EXPECT_TRUE(m.pc->cell(23, 49).blink) << c.title;
        EXPECT_EQ(m.pc->cell(23, 49).fg, 14) << c.title;
        EXPECT_TRUE(m.console.usedUp()) << c.title << ": the key was read";
    }
}

// The screen has 80 columns: a title from column 4 may have 77 characters (4 + 77 - 1 = 80), a
// body line from column 10 may have 71. Rows end at 22 because the prompt stands in row 23.
TEST(HelpPages, EveryLineFitsItsRow) {
    for (const help::Page& p : help::pages) {
        EXPECT_LE(4 + p.title.size() - 1, 80u) << p.title;
        for (const help::Line& l : p.lines) {
            EXPECT_LE(10 + l.text.size() - 1, 80u) << l.text;
            EXPECT_TRUE(l.row >= 1 && l.row <= 22) << l.text;
        }
    }
}

using HelpFlows = ShellRun;

// The first run stops with the help still up, which shows that F5 did not end it. In the second, a
// blank ends the help. Had F5 been remembered, the solar view would follow in a graphics mode, so
// display mode 0 shows that it was dropped.
TEST_F(HelpFlows, FunctionKeyDoesNotEndTheHelpAndHasNoEffectAfterIt) {
    withMode('4');
    press(fKey(3));
    press(fKey(1));
    press(fKey(5));  // trapped: the help stays
    run();
    expectAt(3, 4, "HELP: Heliocentric data");
    EXPECT_FALSE(pc().keyLineShown());

    ProgramRig after;
    after.withMode('4');
    after.press(fKey(3));
    after.press(fKey(1));
    after.press(fKey(5));
    after.type(" ");
    after.run();
    after.expectAt(3, 21, "  H E L I O C E N T R I C   D A T A  ");
    EXPECT_TRUE(after.pc().keyLineShown());
    EXPECT_EQ(after.pc().displayMode(), 0) << "F5 pressed on the help had no effect";
}

// The last key of each case is F1 and nothing follows it, so the run stops while the help is
// shown. F4 from the main menu opens page 1, and a second F4 opens page 2.
TEST_F(HelpFlows, EachDataPageHasItsOwnHelp) {
    struct Case { std::vector<int> keys; std::string title; };
    const Case cases[] = {{{3, 1}, "HELP: Heliocentric data"},
                          {{4, 1}, "HELP: Geocentric data 1"},
                          {{4, 4, 1}, "HELP: Geocentric data 2"}};
    for (const Case& c : cases) {
        ProgramRig r;
        r.withMode('4');
        for (int k : c.keys) r.press(fKey(k));
        r.run();
        // The heliocentric help has its title in row 3, the two geocentric ones in row 4.
        EXPECT_EQ(r.text(c.title == "HELP: Heliocentric data" ? 3 : 4, 4, static_cast<int>(c.title.size())), c.title);
    }
}

}  // namespace
}  // namespace orr::test
