// Speed of the engine: one complete calculation run in each theory, the
// Galilean moons, and the whole `orramund ephemeris` process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>
#include <fcntl.h>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "engine/jupiter_moons.h"

extern char** environ;

namespace {

void BM_CalculationRun(benchmark::State& state) {
    orr::EngineState engine;
    const double start = orr::julianDayFromDate(1987, 4, 10, 0);
    const orr::ObserverSettings observer;  // latitude 50
    double step = 0;
    for (auto _ : state) {
        engine.instant = orr::Instant::fromLocalMeanTime(start + step, 0);
        step = step < 3650 ? step + 1.37 : 0;  // a fresh moment each time
        benchmark::DoNotOptimize(orr::runCalculation(engine, observer, orr::CalculationScope::complete));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CalculationRun);

// The same with the precise theory: apparent places of every body and the
// events of the date on the moving bodies (bench/pyephem_run.py does this
// work with PyEphem).
void BM_PreciseCalculationRun(benchmark::State& state) {
    orr::EngineState engine;
    engine.theory = orr::Theory::precise;
    const double start = orr::julianDayFromDate(1987, 4, 10, 0);
    orr::ObserverSettings observer;  // latitude 50
    double step = 0;
    for (auto _ : state) {
        engine.instant = orr::Instant::fromLocalMeanTime(start + step, 0);
        const orr::CalendarDate date = orr::dateFromJulianDay(start + step);  // the date shown, as stepping writes it
        observer.year = date.year, observer.month = date.month, observer.day = date.day;
        step = step < 3650 ? step + 1.37 : 0;  // a fresh moment each time
        benchmark::DoNotOptimize(orr::runCalculation(engine, observer, orr::CalculationScope::complete));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PreciseCalculationRun)->Unit(benchmark::kMicrosecond);

void BM_JupiterMoons(benchmark::State& state) {
    double julianDay = orr::julianDayFromDate(1987, 4, 10, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(orr::computeJupiterMoons(julianDay));
        julianDay += 0.1;
    }
}
BENCHMARK(BM_JupiterMoons);

// A program started, run and ended, its output thrown away; false when it
// could not be started or failed.
bool runOnce(const std::vector<char*>& argv, const posix_spawn_file_actions_t& actions) {
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<char*> argvOf(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

struct SpawnActions {
    posix_spawn_file_actions_t actions;
    SpawnActions() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
};

void runProcess(benchmark::State& state, std::vector<std::string> words) {
    const std::vector<char*> argv = argvOf(words);
    const SpawnActions spawn;
    for (auto _ : state) {
        if (!runOnce(argv, spawn.actions)) {
            state.SkipWithError("the program could not be started or failed");
            break;
        }
    }
}

void BM_EphemerisProcess(benchmark::State& state) {
    runProcess(state, {ORRAMUND_BINARY, "ephemeris", "--date", "1987-4-10"});
}
BENCHMARK(BM_EphemerisProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: a C++ program that prints one line.
void BM_HelloProcess(benchmark::State& state) { runProcess(state, {ORRAMUND_BENCH_HELLO}); }
BENCHMARK(BM_HelloProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two in turn, so that both meet the same load: the counter "ratio" is
// the ephemeris process's time over the yardstick's.
void BM_EphemerisOverHello(benchmark::State& state) {
    std::vector<std::string> ephemerisWords{ORRAMUND_BINARY, "ephemeris", "--date", "1987-4-10"};
    std::vector<std::string> helloWords{ORRAMUND_BENCH_HELLO};
    const std::vector<char*> ephemeris = argvOf(ephemerisWords), hello = argvOf(helloWords);
    const SpawnActions spawn;
    using Clock = std::chrono::steady_clock;
    Clock::duration ephemerisTime{}, helloTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool ranHello = runOnce(hello, spawn.actions);
        const auto middle = Clock::now();
        const bool ranEphemeris = runOnce(ephemeris, spawn.actions);
        const auto end = Clock::now();
        if (!ranHello || !ranEphemeris) {
            state.SkipWithError("a program could not be started or failed");
            return;
        }
        helloTime += middle - start;
        ephemerisTime += end - middle;
    }
    if (helloTime.count() > 0)
        state.counters["ratio"] = std::chrono::duration<double>(ephemerisTime) / std::chrono::duration<double>(helloTime);
}
BENCHMARK(BM_EphemerisOverHello)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
