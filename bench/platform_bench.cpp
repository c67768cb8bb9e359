// Benchmarks of the machine's drawing: flood-filling a whole view rectangle,
// many small circles, long clipped lines, text and the display rendering.
#include <benchmark/benchmark.h>

#include "platform/render.h"

#include "bench_rig.h"

namespace {

using orr::bench::BenchMachine;

// The mode-4 view rectangle of every graphic view.
void openModeFourView(orr::Machine& pc) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(1, 35, 395, 315, 0, 1);
    // World coordinates put (0, 0) in the middle of the view rectangle, which is where the fill
    // benchmark starts its fill. The window is set after the mode and the rectangle it maps onto.
    pc.setWorldWindow(-100, -100, 100, 100);
}

void BM_FloodFillModeFourView(benchmark::State& state) {
    BenchMachine m;
    openModeFourView(*m.pc);
    for (auto _ : state) {
        // The clear is part of the timed work, because each pass needs an empty rectangle to fill
        // again.
        m.pc->clearViewRect();
        m.pc->floodFill(0, 0);
        benchmark::DoNotOptimize(m.pc->framebuffer().data());
    }
}
BENCHMARK(BM_FloodFillModeFourView)->Unit(benchmark::kMillisecond);

void BM_ThousandCirclesOfRadiusTen(benchmark::State& state) {
    BenchMachine m;
    m.pc->selectGraphicsMode(9);
    m.pc->setViewRect(1, 35, 395, 315, 0, 1);  // pixels: radius 10 is 10 pixels
    for (auto _ : state) {
        // Centres run over x 20 to 369 and y 20 to 259, so with radius 10 no circle reaches the
        // edge of the 395 x 281 rectangle. For i = 100 the centre is (20, 120). The x pattern
        // repeats after 50 circles and the y pattern after 240, together after 1200, so no centre
        // comes twice within one pass.
        for (int i = 0; i < 1000; ++i) m.pc->drawCircle(20 + (i * 7) % 350, 20 + (i * 13) % 240, 10);
        benchmark::DoNotOptimize(m.pc->framebuffer().data());
    }
}
BENCHMARK(BM_ThousandCirclesOfRadiusTen)->Unit(benchmark::kMillisecond);

void BM_HugeClippedLinesAndCircles(benchmark::State& state) {
    BenchMachine m;
    openModeFourView(*m.pc);
    double shift = 0;  // a new figure each time: a repeated one is not drawn again
    for (auto _ : state) {
        // Doubles near 3e11 still resolve a change of 1, so each shift really moves the line's
        // end. After 1e6 the count starts again from 0.
        shift = shift < 1e6 ? shift + 1 : 0;
        m.pc->drawLine(-1e12, -3e11 + shift, 1e12, 5e11, 0xAAAA);
        // On the first pass the lowest point lies at 1e9 - (1e9 + 51) = -51, a nearly flat arc
        // within the world window.
        m.pc->drawCircle(0, 1e9, 1e9 + 50 + shift);
        benchmark::DoNotOptimize(m.pc->framebuffer().data());
    }
}
BENCHMARK(BM_HugeClippedLinesAndCircles)->Unit(benchmark::kMicrosecond);

void BM_FullTextScreenPrint(benchmark::State& state) {
    BenchMachine m;
    m.pc->selectGraphicsMode(9);
    const std::string row(80, 'X');
    for (auto _ : state) {
        for (int r = 1; r <= 24; ++r) m.pc->printAt(r, 1, row);
        benchmark::DoNotOptimize(m.pc->framebuffer().data());
    }
}
BENCHMARK(BM_FullTextScreenPrint)->Unit(benchmark::kMicrosecond);

void BM_RenderTextScreen(benchmark::State& state) {
    BenchMachine m;
    m.pc->selectTextMode();
    // The screen is filled once, outside the timing, with a different letter in each row: B in row
    // 1 up to Z in row 25.
    for (int r = 1; r <= 25; ++r) m.pc->printAt(r, 1, std::string(80, static_cast<char>('A' + r)));
    // Kept outside the loop so that every pass renders into the same frame object.
    orr::RenderedFrame frame;
    for (auto _ : state) {
        orr::renderDisplay(m.pc->state(), orr::Phosphor::white, true, frame);
        benchmark::DoNotOptimize(frame.rgba.data());
    }
}
BENCHMARK(BM_RenderTextScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
