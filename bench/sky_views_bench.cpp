// Speed of the sky views: plotting a whole star field, reading the star
// catalogue, and one time step of the sky window (complete run and redraw).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/calendar.h"
#include "platform/console.h"
#include "views/display_mode.h"
#include "platform/machine.h"
#include "platform/quiet_console.h"
#include "views/sky_views.h"
#include "views/sky_window.h"
#include "views/star_catalogue.h"
#include "views/star_map_plot.h"
#include "views/time_stepping.h"
#include "views/view_frame.h"

namespace orr {
namespace {

// Each benchmark builds its own SkyBench, a machine in display mode 4 with a complete calculation
// done and the view rectangle open, so view state changed by one does not reach the next. Work
// that is not being measured, such as loading the catalogue before a plot or entering the sky
// window, stays ahead of the timed loop. The member order matters, because ctx is built from the
// members above it.
struct SkyBench {
    QuietConsole console;
    std::unique_ptr<FileSystem> fs = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files{*fs, std::filesystem::temp_directory_path(), errors};
    Machine pc{console, files};
    DisplayMode display;
    ObserverSettings observer;
    EngineState engine;
    ViewState view;
    CatalogueLocation catalogue;
    ViewContext ctx{pc, display, observer, engine, view, catalogue};

    SkyBench() {
        display.modeNumber = "4";
        // The mode number must be set before this call, and graphicsModeCode is read only after
        // it.
        applyDisplayModeGeometry(display);
        catalogue.explicitFile = std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data" / "ORRAMUND.DAT";
        // Errors raised through this channel meet a handler that does nothing.
        errors.install([](int, std::string_view) {});
        observer.year = 1987;
        observer.month = 4;
        observer.day = 10;
        engine.instant = Instant::fromLocalMeanTime(julianDayFromDate(1987, 4, 10, 0), 0);
        runCalculation(engine, observer, CalculationScope::complete);
        pc.selectGraphicsMode(display.graphicsModeCode);
        openViewRect(pc, display);
    }
};

void BM_PlotStarField(benchmark::State& state) {
    SkyBench b;
    loadCatalogue(b.ctx);
    b.view.starMap.field = {6, 0, 30};
    b.view.starMap.zoom = 1;
    for (auto _ : state) plotStarField(b.ctx);
}
BENCHMARK(BM_PlotStarField)->Unit(benchmark::kMicrosecond);

void BM_ReadCatalogue(benchmark::State& state) {
    SkyBench b;
    for (auto _ : state) {
        // Cleared on each pass, so that no pass finds the catalogue marked as loaded by the one
        // before.
        b.view.starMap.catalogueLoaded = false;
        loadCatalogue(b.ctx);
        benchmark::DoNotOptimize(b.view.starMap.catalogue.magnitude[catalogueStars]);
    }
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMicrosecond);

void BM_ParseCatalogueText(benchmark::State& state) {
    SkyBench b;
    // The whole file is read into memory once, so the loop times the parsing without the disk;
    // each pass parses into the same StarCatalogue.
    std::ifstream in(*b.catalogue.explicitFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    auto stars = std::make_unique<StarCatalogue>();
    for (auto _ : state) benchmark::DoNotOptimize(parseCatalogue(bytes, *stars));
}
BENCHMARK(BM_ParseCatalogueText)->Unit(benchmark::kMicrosecond);

void BM_SkyWindowStep(benchmark::State& state) {
    SkyBench b;
    enterSkyWindow(b.ctx);
    // The last value is the step in days: 1/24 is about 0.0417, one hour, so 24 passes move the
    // moment on by a day.
    b.view.interval = {0, 1, 1.0 / 24};
    for (auto _ : state) runStepCommand(b.ctx, StepView::sky, StepCommand::forward, [&b] { drawSkyWindow(b.ctx); });
}
BENCHMARK(BM_SkyWindowStep)->Unit(benchmark::kMicrosecond);

// The sky window's own share of a step: the redraw over the picture.
void BM_SkyWindowRedraw(benchmark::State& state) {
    SkyBench b;
    enterSkyWindow(b.ctx);
    // The moment stays the same on each pass, so no calculation for a new time is included, unlike
    // in BM_SkyWindowStep.
    for (auto _ : state) drawSkyWindow(b.ctx);
}
BENCHMARK(BM_SkyWindowRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orr
