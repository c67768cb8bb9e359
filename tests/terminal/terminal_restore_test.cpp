// Every way out hands the terminal back as it was: the modes that stty
// shows, the main screen, the cursor shown. F10, the end of a key script,
// SIGTERM, SIGINT, SIGHUP and an error that ends the program, each in a tmux
// pane; the pane closed under the program ends it too, with nothing left.
#include <gtest/gtest.h>

#include <signal.h>

#include "support/test_machine.h"
#include "tmux_pane.h"

namespace orr {
namespace {

// The program in a pane between two `stty -a`, its process number and exit
// status written to files of a fresh folder.
struct RestoreRun {
    test::TempDirectory dir;
    std::unique_ptr<test::TmuxPane> pane;

    explicit RestoreRun(const std::string& options) {
        std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
        std::ofstream(dir.path() / "damaged.dat", std::ios::binary) << "1,2,x\n";
        const std::string program = test::shellQuoted(ORRAMUND_BINARY);
        std::ofstream(dir.path() / "program.sh")
            << "echo $$ > pid.tmp && mv pid.tmp pid && exec " << program
            << " --terminal --today 04-10-1987 --dir . " << options << " 2> stderr\n";
        const std::string script = "cd " + test::shellQuoted(dir.path().string()) +
                                   " && stty -a > before; sh program.sh; echo $? > status.tmp; "
                                   "stty -a > after; mv status.tmp status; exec sleep 600";
        pane = std::make_unique<test::TmuxPane>(80, 25, script);
        EXPECT_TRUE(test::eventually([&] { return std::filesystem::exists(dir.path() / "pid"); }));
    }
    pid_t pid() const { return static_cast<pid_t>(std::stol(test::fileText(dir.path() / "pid"))); }
    bool menuShown() const { return pane->capture().find("MAKE YOUR SELECTION") != std::string::npos; }
    // Waits for the end; the exit status, or -1 when it did not end.
    int status() const {
        if (!test::eventually([&] { return std::filesystem::exists(dir.path() / "status"); })) return -1;
        return std::stoi(test::fileText(dir.path() / "status"));
    }
    void expectRestored(const char* way) const {
        EXPECT_EQ(test::fileText(dir.path() / "before"), test::fileText(dir.path() / "after")) << way;
        EXPECT_EQ(pane->format("#{alternate_on}"), "0") << way << ": still on the alternate screen";
        EXPECT_EQ(pane->format("#{cursor_flag}"), "1") << way << ": the cursor is hidden";
        EXPECT_EQ(pane->format("#{wrap_flag}"), "1") << way << ": line wrap is off";
    }
};

struct WayOut {
    const char* name;
    std::string options;
    std::function<void(const RestoreRun&)> leave;
    int status;           // anyFailure: a status that is not 0
    const char* message;  // on standard error; empty for none, nullptr for anything
};

void PrintTo(const WayOut& c, std::ostream* os) { *os << c.name; }

constexpr int anyFailure = -100;

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, HandTheTerminalBack) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const WayOut& way = GetParam();
    RestoreRun run(way.options);
    ASSERT_TRUE(test::eventually([&] { return run.menuShown(); })) << way.name << ": " << run.pane->capture();
    way.leave(run);
    const int status = run.status();
    if (way.status == anyFailure) {
        EXPECT_GT(status, 0) << way.name;
    } else {
        EXPECT_EQ(status, way.status) << way.name;
    }
    run.expectRestored(way.name);
    const std::string stderrText = test::fileText(run.dir.path() / "stderr");
    if (way.message == nullptr) return;
    if (*way.message == '\0') {
        EXPECT_EQ(stderrText, "") << way.name;
    } else {
        EXPECT_NE(stderrText.find(way.message), std::string::npos) << way.name << ": " << stderrText;
    }
}

void signalProgram(const RestoreRun& run, int signal) { ::kill(run.pid(), signal); }

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, WaysOut,
    testing::Values(
        WayOut{"F10", "", [](const RestoreRun& r) { r.pane->keys("F10"); }, 0, ""},
        WayOut{"the end of a key script", "--keys '{IDLE 3}'", [](const RestoreRun& r) { r.pane->keys("F10"); }, 0,
               ""},
        WayOut{"SIGTERM", "", [](const RestoreRun& r) { signalProgram(r, SIGTERM); }, 128 + SIGTERM, "SIGTERM"},
        WayOut{"Ctrl+C", "", [](const RestoreRun& r) { r.pane->keys("C-c"); }, 128 + SIGINT, "SIGINT"},
        WayOut{"SIGHUP", "", [](const RestoreRun& r) { signalProgram(r, SIGHUP); }, 128 + SIGHUP, "SIGHUP"},
        // A damaged catalogue ends the program once the star map reads it.
        WayOut{"an error", "--catalogue damaged.dat", [](const RestoreRun& r) { r.pane->keys("F8 Enter"); }, 1,
               "star catalogue"},
        // Ctrl+\, a library's breakpoint (GLib's abort) and signals other
        // programs send end the program as their default does, terminal back.
        WayOut{"Ctrl+backslash", "", [](const RestoreRun& r) { r.pane->keys("C-\\\\"); }, anyFailure, nullptr},
        WayOut{"SIGTRAP", "", [](const RestoreRun& r) { signalProgram(r, SIGTRAP); }, anyFailure, nullptr},
        WayOut{"SIGUSR1", "", [](const RestoreRun& r) { signalProgram(r, SIGUSR1); }, 128 + SIGUSR1, nullptr},
        WayOut{"SIGALRM", "", [](const RestoreRun& r) { signalProgram(r, SIGALRM); }, 128 + SIGALRM, nullptr},
        // Under the sanitizers a crash ends with their report and status instead.
        WayOut{"a crash", "", [](const RestoreRun& r) { signalProgram(r, SIGSEGV); }, anyFailure, nullptr}),
    [](const testing::TestParamInfo<WayOut>& param) { return test::caseName(param.param.name); });

// Ctrl+Z and then the shell's fg (SIGCONT here): the screen is drawn whole again.
TEST(TerminalSuspended, ContinuedItDrawsTheWholeScreenAgain) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    RestoreRun run("");
    ASSERT_TRUE(test::eventually([&] { return run.menuShown(); })) << run.pane->capture();
    run.pane->keys("C-z");
    ASSERT_TRUE(test::eventually([&] { return run.pane->format("#{alternate_on}") == "0"; }))
        << "suspended, the main screen is shown";
    ::kill(run.pid(), SIGCONT);
    EXPECT_TRUE(test::eventually([&] { return run.menuShown(); })) << run.pane->capture();
    run.pane->keys("F10");
    EXPECT_EQ(run.status(), 0);
    run.expectRestored("F10 after Ctrl+Z");
}

TEST(TerminalClosed, ThePaneKilledUnderTheProgramEndsIt) {
    if (!test::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    RestoreRun run("");
    ASSERT_TRUE(test::eventually([&] { return run.menuShown(); }));
    const pid_t pid = run.pid();
    run.pane.reset();  // the server and the pane's terminal go away
    // Ended: gone, or a zombie waiting for its parent to read its status.
    const auto running = [pid] {
        const std::string stat = test::fileText("/proc/" + std::to_string(pid) + "/stat");
        const std::size_t end = stat.rfind(')');
        return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
    };
    EXPECT_TRUE(test::eventually([&] { return !running(); })) << "the program still runs";
    for (const auto& entry : std::filesystem::directory_iterator(run.dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace orr
