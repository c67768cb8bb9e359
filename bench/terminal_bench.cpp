// The terminal front end: one continuous-stepping step of the solar view
// drawn as symbols (time, and the bytes sent to the terminal), an unchanged
// screen (which sends nothing), and the processor time of the real program
// idle at a key prompt on a pseudo-terminal.
#ifdef ORRAMUND_HAVE_TERMINAL
#include <benchmark/benchmark.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display_state.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "platform/terminal/graphics_picture.h"
#include "platform/terminal/terminal_frame.h"
#include "platform/terminal/terminal_layout.h"
#include "shell/start_program.h"

namespace {

using namespace orr;

constexpr int steps = 24;
constexpr int idleSeconds = 2;

// Records the display at every step of continuous stepping in the solar view.
class StepRecorder : public Console {
public:
    std::vector<DisplayState> frames;
    std::optional<KeyText> nextKey(const DisplayState&, KeyWait wait) override {
        if (keys_ < script_.size()) return std::string(script_[keys_++]);
        if (wait != KeyWait::block && frames.size() < steps) return std::nullopt;
        if (!stopped_) {
            stopped_ = true;
            return std::string("x");  // any key stops the stepping
        }
        throw ProgramQuit{0, {}};
    }
    void beep() override {}
    void frameDone(const DisplayState& display) override { frames.push_back(display); }

private:
    // F5, a step of one day (T 1 Return 0 Return), continuous stepping.
    std::vector<std::string> script_{extendedKey(scan::f1 + 4), "T", "1", "\r", "0", "\r", "C"};
    std::size_t keys_ = 0;
    bool stopped_ = false;
};

std::vector<DisplayState> solarSteps() {
    const auto dir = std::filesystem::temp_directory_path() / ("orramund-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    const auto disk = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*disk, dir, errors);
    StepRecorder console;
    Machine pc(console, files);
    StartOptions options;
    options.directory = dir;
    options.dataDirectory = ORRAMUND_BUILD_DATA_DIR;
    options.systemDate = "04-10-1987";
    try {
        startProgram(pc, options);
    } catch (const ProgramQuit&) {
    }
    std::filesystem::remove_all(dir);
    return console.frames;
}

// One step: the new picture as symbols, and what changed sent to the terminal.
void BM_TerminalSolarStep(benchmark::State& state) {
    const std::vector<DisplayState> frames = solarSteps();
    if (frames.size() < 2) {
        state.SkipWithError("the solar view did not step");
        return;
    }
    const TerminalSize size{80, 25, 0, 0};
    GraphicsPicture picture;
    FramePainter painter;
    TerminalFrame frame;
    std::string out;
    picture.drawSymbols(frames[0], Phosphor::white, size, frame);
    painter.paint(frame, out);
    std::size_t next = 1, bytes = 0, maxBytes = 0, count = 0;
    for (auto _ : state) {
        out.clear();
        picture.drawSymbols(frames[next], Phosphor::white, size, frame);
        painter.paint(frame, out);
        bytes += out.size();
        maxBytes = std::max(maxBytes, out.size());
        ++count;
        next = next + 1 < frames.size() ? next + 1 : 0;  // back to the first: a larger change, counted too
    }
    state.counters["bytes_per_step"] = static_cast<double>(bytes) / static_cast<double>(count);
    state.counters["max_bytes"] = static_cast<double>(maxBytes);
}
BENCHMARK(BM_TerminalSolarStep)->Unit(benchmark::kMicrosecond);

// The same text screen painted again: nothing to send.
void BM_TerminalUnchangedScreen(benchmark::State& state) {
    const std::vector<DisplayState> frames = solarSteps();
    DisplayState text;
    for (int i = 0; i < DisplayState::rows * DisplayState::columns; ++i)
        text.cells[static_cast<std::size_t>(i)] = TextCell{static_cast<std::uint8_t>('A' + i % 26), 14, 1, false};
    const TerminalSize size{80, 25, 0, 0};
    FramePainter painter;
    TerminalFrame frame;
    std::string out;
    drawTextScreen(text, size, frame);
    painter.paint(frame, out);
    std::size_t bytes = 0;
    for (auto _ : state) {
        out.clear();
        drawTextScreen(text, size, frame);
        painter.paint(frame, out);
        bytes += out.size();
    }
    state.counters["bytes_sent"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TerminalUnchangedScreen)->Unit(benchmark::kMicrosecond);

double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Reads what the program writes until `text` has come (or `seconds` pass),
// answering its device query when asked to.
bool readUntil(int master, std::string& written, const std::string& text, bool answer, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (written.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) return false;
        written.append(buffer, static_cast<std::size_t>(n));
        if (answer && written.find("\x1b[c") != std::string::npos) {
            [[maybe_unused]] const ssize_t w = write(master, "\x1b[?62;22c", 9);
            answer = false;
        }
    }
    return true;
}

// The whole program at the main menu's key prompt for one second.
void BM_TerminalIdleAtPrompt(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("orramund-idle-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    for (auto _ : state) {
        winsize size{};
        size.ws_col = 80;
        size.ws_row = 25;
        int master = -1;
        const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
        if (pid == 0) {
            setenv("TERM", "xterm", 1);
            execl(ORRAMUND_BINARY, "orramund", "--terminal", "--today", "04-10-1987", "--dir", dir.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        std::string written;
        if (!readUntil(master, written, "MAKE YOUR SELECTION", true, 10)) state.SkipWithError("no main menu");
        const double before = processorSeconds(pid);
        std::string more;
        readUntil(master, more, "nothing is written while idle", false, idleSeconds);
        const double after = processorSeconds(pid);
        state.counters["cpu_percent"] = (after - before) * 100.0 / idleSeconds;
        state.counters["bytes_while_idle"] = static_cast<double>(more.size());
        kill(pid, SIGTERM);
        close(master);
        waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TerminalIdleAtPrompt)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
#endif  // ORRAMUND_HAVE_TERMINAL
