// One complete calculation run, timed the same way natively and in the web
// page's WebAssembly: many runs of fresh moments, the median of several
// rounds printed as one JSON line. (Google Benchmark has no browser build.)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "engine/calculation.h"
#include "engine/calendar.h"

namespace {

constexpr int runsPerRound = 20000;
constexpr std::size_t rounds = 7;

double microsecondsPerRun(orr::EngineState& engine, double start) {
    const orr::ObserverSettings observer;  // latitude 50
    double step = 0, sink = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < runsPerRound; ++i) {
        engine.instant = orr::Instant::fromLocalMeanTime(start + step, 0);
        step = step < 3650 ? step + 1.37 : 0;  // a fresh moment each time
        const orr::RunResult result = orr::runCalculation(engine, observer, orr::CalculationScope::complete);
        sink += result.error ? 1 : 0;
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
    if (sink > runsPerRound) std::puts("");  // keeps the runs from being optimised away
    return spent.count() / runsPerRound;
}

}  // namespace

int main() {
    orr::EngineState engine;
    const double start = orr::julianDayFromDate(1987, 4, 10, 0);
    std::array<double, rounds> times{};
    for (double& t : times) t = microsecondsPerRun(engine, start);
    std::sort(times.begin(), times.end());
    std::printf("{\"calculationRunMicroseconds\": %.4f}\n", times[rounds / 2]);
    return 0;
}
