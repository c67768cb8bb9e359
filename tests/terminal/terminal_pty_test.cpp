// Where the terminal front end cannot run it says so and suggests
// --headless: standard output a pipe, a dumb terminal, a terminal that
// answers no queries. A terminal closed under it (EIO on read) ends it.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <string>

#include "support/test_machine.h"
#include "tmux_pane.h"

namespace orr {
namespace {

std::string program() { return test::shellQuoted(ORRAMUND_BINARY); }

TEST(TerminalRefused, StandardOutputAPipe) {
    test::TempDirectory dir;
    const std::filesystem::path err = dir.path() / "err", status = dir.path() / "status";
    const std::string run = program() + " --terminal --today 04-10-1987 --dir " +
                            test::shellQuoted(dir.path().string()) + " </dev/null 2>" +
                            test::shellQuoted(err.string()) + "; echo $? >" + test::shellQuoted(status.string());
    EXPECT_EQ(std::system(("(" + run + ") | cat >/dev/null").c_str()), 0);
    EXPECT_EQ(test::fileText(status), "2\n");
    const std::string message = test::fileText(err);
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

// The program on a pseudo-terminal of the test's: what it wrote, how it ended.
struct PtyRun {
    std::string written;
    int status = -1;
    std::string stderrText;
};

// Runs the program on a new pseudo-terminal with the options given.
// `answer` (unless empty) answers its device query; `closeAfterMenu` closes
// the terminal under it once the main menu is drawn.
PtyRun runOnPty(const char* term, const std::string& answer, bool closeAfterMenu, const std::string& options = "") {
    test::TempDirectory dir;
    const std::filesystem::path err = dir.path() / "err";
    std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    int master = -1;
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid == 0) {
        setenv("TERM", term, 1);
        const std::string command = "exec " + program() + " --terminal --today 04-10-1987 --dir " +
                                    test::shellQuoted(dir.path().string()) + " " + options + " 2>" +
                                    test::shellQuoted(err.string());
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    PtyRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool answered = false;
    while (master >= 0 && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) {
            if (waitpid(pid, &run.status, WNOHANG) == pid) break;
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        run.written.append(buffer, static_cast<std::size_t>(n));
        if (!answer.empty() && !answered && run.written.find("\x1b[c") != std::string::npos) {
            [[maybe_unused]] const ssize_t w = write(master, answer.data(), answer.size());
            answered = true;
        }
        if (closeAfterMenu && answered && run.written.find("MAKE YOUR SELECTION") != std::string::npos) {
            close(master);
            master = -1;
        }
    }
    if (master >= 0) close(master);
    if (run.status == -1 || !WIFEXITED(run.status)) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) run.status = status;
    }
    run.stderrText = test::fileText(err);
    return run;
}

TEST(TerminalRefused, ADumbTerminalAndOneThatAnswersNothing) {
    for (const auto& [term, why] : {std::pair{"dumb", "dumb"}, std::pair{"xterm", "does not answer"}}) {
        const PtyRun run = runOnPty(term, "", false);
        ASSERT_TRUE(WIFEXITED(run.status)) << term;
        EXPECT_EQ(WEXITSTATUS(run.status), 2) << term;
        EXPECT_NE(run.stderrText.find(why), std::string::npos) << term << ": " << run.stderrText;
        EXPECT_NE(run.stderrText.find("--headless"), std::string::npos) << term << ": " << run.stderrText;
        // What was written is taken back: the last word leaves the alternate screen.
        if (!run.written.empty()) {
            EXPECT_TRUE(run.written.ends_with("\x1b[?1049l")) << term;
        }
    }
}

TEST(TerminalClosedUnderIt, ReadingEndsTheProgramWithTheTerminalHandedBack) {
    const PtyRun run = runOnPty("xterm", "\x1b[?62;22c", true);
    ASSERT_NE(run.written.find("MAKE YOUR SELECTION"), std::string::npos);
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << (WIFSIGNALED(run.status) ? WTERMSIG(run.status) : 0);
    EXPECT_NE(WEXITSTATUS(run.status), 0);
    EXPECT_NE(run.stderrText.find("orramund: "), std::string::npos) << run.stderrText;
}

// What is left of terminal output once its escape sequences are taken out.
std::string withoutSequences(std::string_view text) {
    std::string rest;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\x1b') {
            rest += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '[') {
            i += 2;
            while (i < text.size() && !(text[i] >= 0x40 && text[i] <= 0x7E)) ++i;
        } else {
            ++i;  // a two-byte escape
        }
    }
    return rest;
}

TEST(TerminalImages, ASixelPictureIsNotPaintedOverByCells) {
    // A terminal that says it draws sixels (attribute 4) gets the solar view
    // as one image, and no cell is written over it afterwards.
    const PtyRun run = runOnPty("xterm", "\x1b[?63;1;2;4;6c", false, "--keys '{F5}{IDLE 20}{F10}'");
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.stderrText;
    const std::size_t start = run.written.rfind("\x1bP");
    ASSERT_NE(start, std::string::npos) << "no sixel image";
    const std::size_t end = run.written.find("\x1b\\", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_NE(run.written.find('q', start), std::string::npos);
    EXPECT_EQ(withoutSequences(std::string_view(run.written).substr(end + 2)), "");
}

// A reader that stops reading (a stopped terminal, a hung link): the
// program's writes wait, and SIGTERM, SIGINT or SIGHUP still end it at once,
// with the terminal's modes handed back.
TEST(TerminalBlocked, ASignalEndsTheProgramWhileItsOutputWaits) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        test::TempDirectory dir;
        std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
        std::string walk;
        for (int i = 0; i < 400; ++i) walk += "{F3}{F5}";
        int master = -1;
        winsize size{};
        size.ws_col = 120;
        size.ws_row = 50;
        termios before{};
        const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            setenv("TERM", "xterm", 1);
            const std::string command = "exec " + program() + " --terminal --today 04-10-1987 --dir " +
                                        test::shellQuoted(dir.path().string()) + " --keys '" + walk + "' 2>/dev/null";
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        std::string written;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (written.find("\x1b[c") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd fd{master, POLLIN, 0};
            if (poll(&fd, 1, 50) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(master, buffer, sizeof buffer);
            if (n <= 0) break;
            written.append(buffer, static_cast<std::size_t>(n));
        }
        ASSERT_NE(written.find("\x1b[c"), std::string::npos);
        tcgetattr(master, &before);  // the program's raw modes
        [[maybe_unused]] const ssize_t w = write(master, "\x1b[?62c", 7);
        // No more reading: the pseudo-terminal's buffer fills and the program waits.
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        ::kill(pid, signal);
        int status = 0;
        const bool ended = test::eventually([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 5);
        if (!ended) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        EXPECT_TRUE(ended) << "signal " << signal << " did not end the program";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + signal) << "signal " << signal;
        termios after{};
        tcgetattr(master, &after);
        EXPECT_EQ(before.c_lflag & ICANON, 0u) << "the program had the terminal raw";
        EXPECT_NE(after.c_lflag & ICANON, 0u) << "signal " << signal << ": the terminal is left raw";
        EXPECT_NE(after.c_lflag & ECHO, 0u) << "signal " << signal << ": the terminal is left without echo";
        close(master);
    }
}

}  // namespace
}  // namespace orr
