// Speed of the solar-system and Jupiter views: one time step of each (the
// engine run and the step redraw) and a full draw of the solar system.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_rig.h"
#include "engine/calculation.h"
#include "views/jupiter_view.h"
#include "views/orbit_views.h"
#include "views/solar_view.h"
#include "views/time_stepping.h"

namespace orr {
namespace {

// A view context in display mode 1 at 1987 April 10.
struct OrbitBench : bench::ViewBench {
    OrbitBench() : ViewBench("1") {}
};

void BM_SolarStep(benchmark::State& state) {
    OrbitBench b;
    enterSolarView(b.ctx);
    b.view.interval = {1, 0, 1};
    for (auto _ : state)
        runStepCommand(b.ctx, StepView::solar, StepCommand::forward, [&b] { planetPlot(b.ctx); });
}
BENCHMARK(BM_SolarStep);

// The step's two main parts alone: the partial run and the planet plot,
// without the date line, the notice and the re-armed function-key line.
void BM_SolarPartialRunAndPlot(benchmark::State& state) {
    OrbitBench b;
    enterSolarView(b.ctx);
    b.view.interval = {1, 0, 1};
    for (auto _ : state) {
        b.engine.instant = b.engine.instant.shiftedBy(1);
        runCalculation(b.engine, b.observer, CalculationScope::orbitsOnly);
        planetPlot(b.ctx);
    }
}
BENCHMARK(BM_SolarPartialRunAndPlot);

void BM_JupiterStep(benchmark::State& state) {
    OrbitBench b;
    enterJupiterView(b.ctx);
    b.view.interval = {0, 1, 1 / 24.0};
    for (auto _ : state)
        runStepCommand(b.ctx, StepView::jupiter, StepCommand::forward, [&b] { jupiterStepDraw(b.ctx); });
}
BENCHMARK(BM_JupiterStep);

void BM_JupiterTimeBaseAndStepDraw(benchmark::State& state) {
    OrbitBench b;
    enterJupiterView(b.ctx);
    b.view.interval = {0, 1, 1 / 24.0};
    for (auto _ : state) {
        b.engine.instant = b.engine.instant.shiftedBy(1 / 24.0);
        runCalculation(b.engine, b.observer, CalculationScope::timeBaseOnly);
        jupiterStepDraw(b.ctx);
    }
}
BENCHMARK(BM_JupiterTimeBaseAndStepDraw);

void BM_SolarFullDraw(benchmark::State& state) {
    OrbitBench b;
    enterSolarView(b.ctx);
    for (auto _ : state) {
        solarFullDraw(b.ctx);
        planetPlot(b.ctx);
    }
}
BENCHMARK(BM_SolarFullDraw);

}  // namespace
}  // namespace orr
