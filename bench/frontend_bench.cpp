// Front-end speed: presenting a full 640 x 350 frame through the window's
// texture (software renderer, offscreen driver without a display) and one
// headless {SHOT} with its three files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "platform/quiet_console.h"
#include "platform/shot.h"
#ifdef ORRAMUND_HAVE_WINDOW
#include "platform/window/window_view.h"
#endif

namespace {

using namespace orr;

#ifdef ORRAMUND_HAVE_WINDOW
std::vector<std::uint8_t> testFrame(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    std::minstd_rand random(7);
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = rgba[i + 1] = rgba[i + 2] = (random() % 8 == 0) ? 255 : 0;
    return rgba;
}

std::unique_ptr<WindowView> openView(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowViewSettings settings;
    settings.softwareRenderer = true;
    try {
        return std::make_unique<WindowView>(settings);
    } catch (const WindowUnavailable& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

// The frame into the window's texture.
void BM_WindowTextureUpload(benchmark::State& state) {
    auto view = openView(state);
    if (!view) return;
    const auto frame = testFrame(640, 350);
    for (auto _ : state) view->load(640, 350, frame);
}
BENCHMARK(BM_WindowTextureUpload)->Unit(benchmark::kMillisecond);

// Upload, sharp scaling into the 720 x 540 window and presenting.
void BM_WindowPresentFrame(benchmark::State& state) {
    auto view = openView(state);
    if (!view) return;
    const auto frame = testFrame(640, 350);
    for (auto _ : state) {
        view->load(640, 350, frame);
        view->show();
    }
}
BENCHMARK(BM_WindowPresentFrame)->Unit(benchmark::kMillisecond);
#endif

// A machine showing a drawn EGA screen with text beside the view, as the
// sky window leaves it.
struct ShotBench {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("orramund-bench-" + std::to_string(getpid()));
    std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    ErrorChannel errors;
    std::unique_ptr<ProgramFiles> files;
    QuietConsole console;
    std::unique_ptr<Machine> pc;

    ShotBench() {
        std::filesystem::create_directories(dir);
        files = std::make_unique<ProgramFiles>(*disk, dir, errors);
        pc = std::make_unique<Machine>(console, *files);
        pc->selectGraphicsMode(9);
        pc->setViewRect(1, 14, 400, 320, 0, 1);
        pc->setWorldWindow(-100, -100, 100, 100);
        for (int r = 10; r <= 90; r += 10) pc->drawCircle(0, 0, r);
        pc->drawLine(-100, -100, 100, 100, 0xAAAA);
        for (int row = 2; row <= 20; ++row) pc->printAt(row, 52, "RA 12h 34m  DEC +12\xF8 34'");
    }
    ~ShotBench() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// One {SHOT} under a new name, as a script takes them: txt, json and png.
void BM_HeadlessShot(benchmark::State& state) {
    ShotBench bench;
    int serial = 0;
    for (auto _ : state) writeShot(bench.pc->state(), bench.dir, "shot-" + std::to_string(serial++));
}
BENCHMARK(BM_HeadlessShot)->Unit(benchmark::kMillisecond);

// The same shot written over the last one (the file system may flush the
// replaced files' data at the rename).
void BM_HeadlessShotReplacing(benchmark::State& state) {
    ShotBench bench;
    for (auto _ : state) writeShot(bench.pc->state(), bench.dir, "shot");
}
BENCHMARK(BM_HeadlessShotReplacing)->Unit(benchmark::kMillisecond);

}  // namespace
