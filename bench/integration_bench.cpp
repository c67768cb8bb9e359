// The first use of an integrated orbit far from its epoch: what a run in the
// year 1000 spends once per process on each body before its first place.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/precise/integrated_orbit.h"

namespace {

using orr::precise::IntegratedBody;

// A fresh integration from the body's J2000 state out to the year 1000
// (Pluto's takes Uranus's and Neptune's from their own, already grown).
void BM_IntegratedOrbitToTheYear1000(benchmark::State& state) {
    const auto body = static_cast<IntegratedBody>(state.range(0));
    constexpr double j2000 = 2451545.0, year1000 = 2086400.0;
    const orr::precise::PlanetState start = orr::precise::integratedState(body, j2000);
    const std::vector<double> days = {year1000};
    orr::precise::integratedState(IntegratedBody::neptune, year1000);
    orr::precise::integratedState(IntegratedBody::uranus, year1000);
    for (auto _ : state) benchmark::DoNotOptimize(orr::precise::integratedPath(body, j2000, start, days));
    state.SetLabel(body == IntegratedBody::pluto    ? "pluto"
                   : body == IntegratedBody::halley ? "halley"
                   : body == IntegratedBody::uranus ? "uranus"
                                                    : "neptune");
}
BENCHMARK(BM_IntegratedOrbitToTheYear1000)
    ->Arg(static_cast<int>(IntegratedBody::pluto))
    ->Arg(static_cast<int>(IntegratedBody::halley))
    ->Arg(static_cast<int>(IntegratedBody::uranus))
    ->Arg(static_cast<int>(IntegratedBody::neptune))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
