// The program in a real terminal (a tmux pane): every text screen matches
// the headless dump of the same keys cell by cell (character, colours,
// blink, cursor); a resize draws again; a pane too small shows the message;
// garbage on the input breaks nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "platform/cp437.h"
#include "platform/terminal/terminal_frame.h"
#include "platform/terminal/terminal_layout.h"
#include "support/test_machine.h"
#include "terminal_screen_model.h"
#include "tmux_pane.h"

namespace orr {
namespace {

using test::TmuxPane;

struct ProgramRun {
    test::TempDirectory dir;
    std::filesystem::path program = ORRAMUND_BINARY;

    ProgramRun() { std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n"; }
    std::string command(const std::string& extra = "") const {
        return test::shellQuoted(program.string()) + " --terminal --today 04-10-1987 --dir " +
               test::shellQuoted(dir.path().string()) + " " + extra;
    }
    // The dump that a headless run of the same keys ends with.
    nlohmann::json headless(const std::string& script, const std::string& words) const {
        const auto shots = dir.path() / "headless";
        const std::string line = test::shellQuoted(program.string()) + " --headless --today 04-10-1987 --dir " +
                                 test::shellQuoted(dir.path().string()) + " --shot-dir " +
                                 test::shellQuoted(shots.string()) + " --keys " +
                                 test::shellQuoted(script + "{SHOT want}") + " " + words + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(line.c_str()), 0) << line;
        return nlohmann::json::parse(test::fileText(shots / "want.json"));
    }
};

std::u32string unicodeRow(const std::string& utf8) {
    std::u32string out;
    test::ScreenModel row(80, 1);
    row.play(utf8);
    for (const TerminalCell& cell : row.frame().cells) out += cell.ch;
    return out;
}

// The terminal frame a dump stands for, on a terminal of the size given.
TerminalFrame frameOf(const nlohmann::json& dump, const TerminalSize& size) {
    TerminalFrame frame;
    frame.reset(size.columns, size.rows);
    const CellArea area = textArea(size);
    for (int row = 0; row < 25; ++row) {
        const std::u32string text = unicodeRow(dump["text"][row].get<std::string>());
        const std::string fg = dump["fg"][row], bg = dump["bg"][row], blink = dump["blink"][row];
        for (int column = 0; column < 80; ++column) {
            const auto at = static_cast<std::size_t>(column);
            frame.at(area.top + row, area.left + column) =
                TerminalCell{text[at], ansiOfTextColour(std::stoi(fg.substr(at, 1), nullptr, 16)),
                             ansiOfTextColour(std::stoi(bg.substr(at, 1), nullptr, 16)), blink[at] == '1'};
        }
    }
    return frame;
}

// The first cell where the pane differs, for the failure message.
std::string firstDifference(const TerminalFrame& want, const TerminalFrame& got) {
    for (int row = 0; row < want.rows; ++row)
        for (int column = 0; column < want.columns; ++column) {
            const TerminalCell& a = want.at(row, column);
            const TerminalCell& b = got.at(row, column);
            if (!(a == b)) {
                std::string text = "row " + std::to_string(row) + " column " + std::to_string(column) + ": want U+";
                char hex[64];
                std::snprintf(hex, sizeof hex, "%04X fg %d bg %d blink %d, got U+%04X fg %d bg %d blink %d",
                              unsigned(a.ch), a.fg, a.bg, a.blink, unsigned(b.ch), b.fg, b.bg, b.blink);
                return text + hex;
            }
        }
    return "none";
}

bool paneShows(const TmuxPane& pane, const TerminalFrame& want, std::string& difference) {
    const TerminalFrame got = test::ScreenModel::fromCapture(pane.capture(), want.columns, want.rows).frame();
    difference = firstDifference(want, got);
    return got.cells == want.cells;
}

// Keys go in once the program waits at its main menu, as a user types them:
// keys pressed while it starts up may be taken by the start-up itself.
void awaitMainMenu(const TmuxPane& pane) {
    ASSERT_TRUE(test::eventually([&] { return pane.capture().find("MAKE YOUR SELECTION") != std::string::npos; }))
        << pane.capture();
}

struct ScreenCase {
    const char* name;
    std::vector<std::string> tmuxKeys;  // send-keys arguments, one call each
    std::string script;                 // the same keys as a key script
    std::string words = "";             // command-line words
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class TextScreens : public testing::TestWithParam<ScreenCase> {};

TEST_P(TextScreens, MatchTheHeadlessDumpCellByCell) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const ScreenCase& c = GetParam();
    ProgramRun run;
    const nlohmann::json dump = run.headless(c.script, c.words);
    const TerminalFrame want = frameOf(dump, {80, 25, 0, 0});
    TmuxPane pane(80, 25, run.command(c.words));
    std::string difference;
    // Keys go in once the program waits at its first screen, as a user types.
    const TerminalFrame first = frameOf(run.headless("", c.words), {80, 25, 0, 0});
    ASSERT_TRUE(test::eventually([&] { return paneShows(pane, first, difference); })) << c.name << ": " << difference;
    for (const std::string& keys : c.tmuxKeys) pane.keys(keys);
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, want, difference); })) << c.name << ": " << difference;
    const int row = dump["cursor"][0], column = dump["cursor"][1];
    EXPECT_TRUE(test::eventually([&] {
        return pane.format("#{cursor_y},#{cursor_x}") == std::to_string(row - 1) + "," + std::to_string(column - 1);
    })) << c.name << ": cursor at " << pane.format("#{cursor_y},#{cursor_x}");
}

INSTANTIATE_TEST_SUITE_P(
    EveryTextScreen, TextScreens,
    testing::Values(ScreenCase{"main menu", {}, ""},
                    ScreenCase{"heliocentric page", {"F3"}, "{F3}"},
                    ScreenCase{"geocentric page 1", {"F3", "F4"}, "{F3}{F4}"},
                    ScreenCase{"geocentric page 2", {"F3", "F4", "F4"}, "{F3}{F4}{F4}"},
                    ScreenCase{"date entry, typed and corrected",
                               {"F2", "-l 19899", "BSpace", "Enter", "-l 7"}, "{F2}19899{BS}{ENTER}7"},
                    ScreenCase{"help of the main menu", {"F1"}, "{F1}"},
                    ScreenCase{"help of the solar system", {"F5", "F1"}, "{F5}{F1}"},
                    ScreenCase{"help of the sky window", {"F6", "F1"}, "{F6}{F1}"},
                    ScreenCase{"help of Jupiter's moons", {"F7", "F1"}, "{F7}{F1}"},
                    ScreenCase{"display-mode selection", {"Down", "-l 3"}, "{DOWN}3", "INSTALL"}),
    [](const testing::TestParamInfo<ScreenCase>& param) { return test::caseName(param.param.name); });

TEST(TerminalSession, AKeyScriptComesFirstAndItsShotsAreWritten) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    ProgramRun run;
    const TerminalFrame want = frameOf(run.headless("{F3}{F4}", ""), {80, 25, 0, 0});
    TmuxPane pane(80, 25, run.command("--keys '{F3}{SHOT page}{F4}'"));
    std::string difference;
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, want, difference); })) << difference;
    EXPECT_TRUE(std::filesystem::exists(run.dir.path() / "page.json"));
    EXPECT_TRUE(std::filesystem::exists(run.dir.path() / "page.png"));
    pane.keys("F4");  // then the terminal's keys
    const TerminalFrame next = frameOf(run.headless("{F3}{F4}{F4}", ""), {80, 25, 0, 0});
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, next, difference); })) << difference;
}

TEST(TerminalSession, AResizeDrawsTheScreenAgainCentred) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    ProgramRun run;
    const nlohmann::json dump = run.headless("{F3}", "");
    TmuxPane pane(80, 25, run.command());
    awaitMainMenu(pane);
    pane.keys("F3");
    std::string difference;
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, frameOf(dump, {80, 25, 0, 0}), difference); }))
        << difference;
    pane.resize(100, 31);
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, frameOf(dump, {100, 31, 0, 0}), difference); }))
        << difference;
}

TEST(TerminalSession, APaneTooSmallShowsTheMessageUntilItGrows) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    ProgramRun run;
    TmuxPane pane(60, 20, run.command());
    EXPECT_TRUE(test::eventually([&] {
        const std::string text = pane.capture();
        return text.find("at least 80 x 25") != std::string::npos && text.find("60 x 20") != std::string::npos;
    })) << pane.capture();
    pane.resize(80, 25);
    std::string difference;
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, frameOf(run.headless("", ""), {80, 25, 0, 0}), difference); }))
        << difference;
}

TEST(TerminalSession, GarbageAndTruncatedSequencesOnTheInputBreakNothing) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    ProgramRun run;
    TmuxPane pane(80, 25, run.command());
    awaitMainMenu(pane);
    // CSI with absurd numbers, a cut-off sequence, an OSC and a DCS never
    // ended, mouse reports, bytes that are no UTF-8, then a real key.
    pane.bytes("1b 5b 39 39 39 39 39 39 39 39 39 39 39 39 7e 1b 5b 31 3b 1b 4f 1b 5d 30 3b 61 1b 50 71 "
               "1b 5b 3c 30 3b 35 3b 35 4d ff fe c0 80");
    pane.keys("Escape");  // after the garbage: the main menu takes Escape as nothing
    pane.keys("F3");
    std::string difference;
    EXPECT_TRUE(test::eventually([&] { return paneShows(pane, frameOf(run.headless("{F3}", ""), {80, 25, 0, 0}), difference); }))
        << difference;
}

}  // namespace
}  // namespace orr
