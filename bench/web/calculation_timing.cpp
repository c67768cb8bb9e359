// One complete calculation run, timed the same way natively and in the web
// page's WebAssembly: many runs of fresh moments, the median of several
// rounds printed as one JSON line, for each theory; and the precise theory's
// places at a few moments to 17 digits, which the page's must match.
// (Google Benchmark has no browser build.)
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/calculation.h"
#include "engine/calendar.h"

namespace {

constexpr int runsPerRound = 20000;
constexpr int preciseRunsPerRound = 400;  // each takes some hundred times a faithful one
constexpr std::size_t rounds = 7;

double microsecondsPerRun(orr::EngineState& engine, double start, int runs) {
    const orr::ObserverSettings observer;  // latitude 50
    double step = 0, sink = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        engine.instant = orr::Instant::fromLocalMeanTime(start + step, 0);
        step = step < 3650 ? step + 1.37 : 0;  // a fresh moment each time
        const orr::RunResult result = orr::runCalculation(engine, observer, orr::CalculationScope::complete);
        sink += result.error ? 1 : 0;
    }
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
    if (sink > runs) std::puts("");  // keeps the runs from being optimised away
    return spent.count() / runs;
}

double medianMicroseconds(orr::Theory theory, int runs) {
    orr::EngineState engine;
    engine.theory = theory;
    const double start = orr::julianDayFromDate(1987, 4, 10, 0);
    std::array<double, rounds> times{};
    for (double& t : times) t = microsecondsPerRun(engine, start, runs);
    std::sort(times.begin(), times.end());
    return times[rounds / 2];
}

// Right ascension (as degrees) and declination of the Sun, the Moon and every
// row of the table, at moments from 1000 to 2900.
void printPrecisePlaces() {
    orr::EngineState engine;
    engine.theory = orr::Theory::precise;
    const orr::ObserverSettings observer;
    const char* separator = "";
    std::printf("\"precisePlaces\": [");
    for (int year = 1000; year < 3000; year += 380) {
        engine.instant = orr::Instant::fromLocalMeanTime(orr::julianDayFromDate(year, 5, 20, 7.25), 0);
        orr::runCalculation(engine, observer, orr::CalculationScope::complete);
        const orr::BodyTable& b = engine.bodies;
        std::vector<const orr::SkyPlace*> places{&b.sun, &b.moon};
        for (const orr::BodyRow& row : b.rows) places.push_back(&row);
        for (const orr::SkyPlace* p : places) {
            std::printf("%s%.17g, %.17g", separator, p->rightAscension * 15, p->declination);
            separator = ", ";
        }
    }
    std::printf("]");
}

}  // namespace

int main() {
    const double faithful = medianMicroseconds(orr::Theory::faithful, runsPerRound);
    const double precise = medianMicroseconds(orr::Theory::precise, preciseRunsPerRound);
    std::printf("{\"calculationRunMicroseconds\": %.4f, \"preciseRunMicroseconds\": %.4f, ", faithful, precise);
    printPrecisePlaces();
    std::printf("}\n");
    return 0;
}
