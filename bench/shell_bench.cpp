// The shell's speed: a headless run from start to the main menu's prompt and
// F10, and the drawing of each data page.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "pages/geocentric_page1.h"
#include "pages/geocentric_page2.h"
#include "pages/heliocentric_page.h"
#include "platform/machine.h"
#include "platform/quiet_console.h"

// Two kinds of timing share this code. The start-up benchmark spawns the built binary as a child
// process and waits for its end, so process creation and exit count in its time. The page
// benchmarks stay in this process: they compute the engine state once before the timed loop, then
// draw the same page on the same machine again and again.
extern char** environ;

namespace orr {
namespace {

class BenchDirectory {
public:
    BenchDirectory() {
        std::random_device rd;
        // The random number keeps benchmark processes that run at the same time out of each
        // other's folders.
        path_ = std::filesystem::temp_directory_path() / ("orramund-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a child starts. Binary mode keeps the CR LF as written.
        std::ofstream(path_ / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
    }
    ~BenchDirectory() { std::error_code ec; std::filesystem::remove_all(path_, ec); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Start-up with its calculation run, the prompt, then F10.
void BM_HeadlessStartToMenuAndQuit(benchmark::State& state) {
    BenchDirectory dir;
    std::vector<std::string> args = {ORRAMUND_BINARY, "--headless", "--dir", dir.path().string(),
                                     "--today", "04-10-1987", "--keys", "{F10}"};
    // These pointers lead into the strings of args, which must stay alive and unchanged while argv
    // is in use.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // The exit status means something only after a normal exit, so WIFEXITED is tested first;
        // a child ended by a signal counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not end with status 0");
            return;
        }
    }
}
BENCHMARK(BM_HeadlessStartToMenuAndQuit)->Unit(benchmark::kMillisecond);

// A machine and a computed table for 1987 April 10.
struct PageBench {
    QuietConsole console;
    std::unique_ptr<FileSystem> fs = makeDiskFileSystem();
    ErrorChannel errors;
    // Members are built in declaration order: files needs fs and errors, and pc needs console and
    // files.
    ProgramFiles files{*fs, ".", errors};
    Machine pc{console, files};
    ObserverSettings observer;
    EngineState engine;

    PageBench() {
        observer.year = 1987;
        observer.month = 4;
        observer.day = 10;
        engine.instant = Instant::fromLocalMeanTime(julianDayFromDate(observer.year, observer.month, observer.day, observer.hour), 0);
        runCalculation(engine, observer, CalculationScope::complete);
    }
};

using DrawPage = void (*)(PageBench&);

void BM_DrawDataPage(benchmark::State& state, DrawPage draw) {
    PageBench b;
    for (auto _ : state) {
        draw(b);
        benchmark::DoNotOptimize(b.pc.cell(11, 21));
    }
}
// The unary plus turns the captureless lambda into a plain function pointer, the type DrawPage
// names.
BENCHMARK_CAPTURE(BM_DrawDataPage, heliocentric,
                  +[](PageBench& b) { drawHeliocentricPage(b.pc, b.engine.bodies, b.observer); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawDataPage, geocentric1,
                  +[](PageBench& b) { drawGeocentricPage1(b.pc, b.engine.bodies, b.observer); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawDataPage, geocentric2,
                  +[](PageBench& b) { drawGeocentricPage2(b.pc, b.engine.bodies, b.observer); })
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orr
