// The headless console: one script item per keyboard read, {IDLE n} polls,
// shots taken when the script reaches them, the end of the script, and
// function keys that are never lost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless_console.h"
#include "platform/program_quit.h"
#include "support/test_machine.h"

namespace orr {
namespace {

constexpr const char* end = "<end>";
constexpr const char* none = "<none>";

// A machine whose keyboard is a headless console playing `script`.
struct HeadlessMachine {
    test::TempDirectory dir;
    HeadlessConsole console;
    std::unique_ptr<FileSystem> fs = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files{*fs, dir.path(), errors};
    Machine pc{console, files};

    explicit HeadlessMachine(std::string_view script) : console(parseKeyScript(script).items, dir.path() / "shots") {}

    // What one read of the console gives: the key, <none> or <end>.
    std::string read(KeyWait wait) {
        try {
            const auto key = console.nextKey(pc.state(), wait);
            return key ? *key : none;
        } catch (const ProgramQuit& quit) {
            EXPECT_EQ(quit.status, 0);
            return end;
        }
    }

    std::string shotText(const std::string& name) const {
        std::ifstream in(dir.path() / "shots" / (name + ".txt"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

struct Step {
    KeyWait wait;
    std::string want;
};

struct ScriptCase {
    const char* what;
    std::string_view script;
    std::vector<Step> steps;
};

constexpr KeyWait idle = KeyWait::idle, busy = KeyWait::busy, block = KeyWait::block;

TEST(HeadlessConsole, DeliversOneItemPerRead) {
    const ScriptCase cases[] = {
        {"keys in order, then the end", "ab{F1}", {{idle, "a"}, {block, "b"}, {busy, extendedKey(59)}, {idle, end}}},
        {"idle polls find no key", "a{IDLE 2}b",
         {{idle, "a"}, {idle, none}, {busy, none}, {idle, "b"}, {idle, end}}},
        {"a waiting read skips the rest of an idle", "{IDLE 3}x", {{idle, none}, {block, "x"}, {idle, end}}},
        {"a waiting read skips idles one after another", "{IDLE 5}{IDLE 5}x", {{block, "x"}}},
        {"idle 0 is nothing", "{IDLE 0}x", {{idle, "x"}}},
        {"idle at the end, then the end", "{IDLE 2}", {{busy, none}, {idle, none}, {idle, end}}},
        {"a waiting read at the end ends too", "", {{block, end}}},
        {"the end is final", "a", {{idle, "a"}, {idle, end}, {block, end}}},
    };
    for (const ScriptCase& c : cases) {
        HeadlessMachine m(c.script);
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(m.read(c.steps[i].wait), c.steps[i].want) << c.what << ", read " << i + 1;
    }
}

// A screen written for this test: a title, then a key loop that prints each
// letter typed on row 3 until the input ends.
void letterEchoScreen(Machine& pc) {
    pc.selectTextMode();
    pc.printAt(1, 1, "ECHO SCREEN");
    pc.locate(3, 1);
    for (;;) {
        const KeyText key = pc.waitKey();
        if (key.size() == 1) pc.print(key);
    }
}

TEST(HeadlessConsole, ShotsShowTheScreenWhenTheScriptReachesThem) {
    HeadlessMachine m("{SHOT before}ab{SHOT after}c");
    EXPECT_THROW(letterEchoScreen(m.pc), ProgramQuit);
    const std::string before = m.shotText("before"), after = m.shotText("after");
    ASSERT_EQ(before.size(), 25u * 81u);
    EXPECT_EQ(before.substr(0, 11), "ECHO SCREEN");
    EXPECT_EQ(before.substr(2 * 81, 3), "   ");
    EXPECT_EQ(after.substr(2 * 81, 3), "ab ");  // c came after the shot
}

TEST(HeadlessConsole, ArmedFunctionKeysAreNeverLost) {
    HeadlessMachine m("{F5}{F7}x{F10}");
    m.pc.armFunctionKeys();
    std::vector<int> pressed;
    std::string typed;
    try {
        // A busy loop, as continuous stepping polls: every key of the script
        // must show up, the function keys as pendingKey in their order.
        for (int polls = 0; polls < 100; ++polls) {
            typed += m.pc.pollKeyBusy();
            if (const int key = m.pc.pendingKey()) {
                pressed.push_back(key);
                m.pc.clearPendingKey();
            }
        }
    } catch (const ProgramQuit& quit) {
        EXPECT_EQ(quit.status, 0);
    }
    EXPECT_EQ(pressed, (std::vector<int>{5, 7, 10}));
    EXPECT_EQ(typed, "x");
}

TEST(HeadlessConsole, FunctionKeysReachReadsUntilArmed) {
    HeadlessMachine m("{F2}{UP}");
    EXPECT_EQ(m.pc.waitKey(), extendedKey(60));
    EXPECT_EQ(m.pc.waitKey(), extendedKey(72));
}

TEST(HeadlessConsole, UnwritableShotEndsTheRunWithOneLine) {
    test::TempDirectory dir;
    const auto blocker = dir.path() / "file";
    std::ofstream(blocker) << "x";
    HeadlessConsole console(parseKeyScript("{SHOT s}").items, blocker / "shots");
    auto fs = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*fs, dir.path(), errors);
    Machine pc(console, files);
    try {
        (void)console.nextKey(pc.state(), KeyWait::idle);
        ADD_FAILURE() << "the shot did not fail";
    } catch (const ProgramQuit& quit) {
        EXPECT_EQ(quit.status, 1);
        EXPECT_FALSE(quit.message.empty());
        EXPECT_EQ(quit.message.find('\n'), std::string::npos);
    }
}

TEST(HeadlessConsole, BeepsAreCounted) {
    HeadlessMachine m("");
    m.pc.beep();
    m.pc.beep();
    EXPECT_EQ(m.console.beeps(), 2);
    EXPECT_EQ(m.pc.beepCount(), 2);
}

}  // namespace
}  // namespace orr
