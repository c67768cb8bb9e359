// Speed of the almanac's eclipses: every lunar and every solar eclipse of
// 1901-2100 (with the number found as a counter), and a year of both at one
// place, their contacts and local circumstances included.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/almanac/lunar_eclipse.h"
#include "engine/almanac/solar_eclipse.h"

namespace {

constexpr orr::InstantSpan twoCenturies{2415385.5, 2488434.5};  // 1901 January 1 to 2101 January 1
constexpr orr::InstantSpan year2027{2461406.5, 2461771.5};

void BM_LunarEclipses1901To2100(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) found = orr::almanac::findLunarEclipses(twoCenturies, std::nullopt).size();
    state.counters["eclipses"] = static_cast<double>(found);
}
BENCHMARK(BM_LunarEclipses1901To2100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SolarEclipses1901To2100(benchmark::State& state) {
    std::size_t found = 0;
    for (auto _ : state) found = orr::almanac::findSolarEclipses(twoCenturies, std::nullopt).size();
    state.counters["eclipses"] = static_cast<double>(found);
}
BENCHMARK(BM_SolarEclipses1901To2100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EclipsesOfAYearAtAPlace(benchmark::State& state) {
    const orr::precise::Observer place{52.52, 13.40};
    for (auto _ : state) {
        benchmark::DoNotOptimize(orr::almanac::findLunarEclipses(year2027, place));
        benchmark::DoNotOptimize(orr::almanac::findSolarEclipses(year2027, place));
    }
}
BENCHMARK(BM_EclipsesOfAYearAtAPlace)->Unit(benchmark::kMillisecond);

}  // namespace
