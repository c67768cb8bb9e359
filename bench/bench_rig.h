// What the benchmarks share: a machine that nobody watches, in a folder of its
// own, and a view context on it at a moment computed by a full calculation run.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "engine/observer_settings.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/quiet_console.h"
#include "views/display_mode.h"
#include "views/view_context.h"

namespace orr::bench {

// A machine with no keyboard whose files live in a fresh folder, removed afterwards.
struct BenchMachine {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("orramund-bench-" + std::to_string(::getpid()) + "-" + std::to_string(serial()));
    std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    ErrorChannel errors;
    QuietConsole console;
    std::unique_ptr<ProgramFiles> files;
    std::unique_ptr<Machine> pc;

    BenchMachine() {
        std::filesystem::create_directories(dir);
        files = std::make_unique<ProgramFiles>(*disk, dir, errors);
        pc = std::make_unique<Machine>(console, *files);
    }
    ~BenchMachine() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    BenchMachine(const BenchMachine&) = delete;
    BenchMachine& operator=(const BenchMachine&) = delete;

private:
    static unsigned serial() {
        static unsigned next = 0;
        return next++;
    }
};

// Sets the date and hour and fills the engine state for them.
inline void computeMoment(ObserverSettings& observer, EngineState& engine, double year, double month, double day,
                          double hour) {
    observer.year = year;
    observer.month = month;
    observer.day = day;
    observer.hour = hour;
    engine.instant = instantOf(observer);
    runCalculation(engine, observer, CalculationScope::complete);
}

// A view context on a bench machine in a display mode, at a moment.
struct ViewBench : BenchMachine {
    DisplayMode display;
    ObserverSettings observer;
    EngineState engine;
    ViewState view;
    CatalogueLocation catalogue;
    ViewContext ctx{*pc, display, observer, engine, view, catalogue};

    explicit ViewBench(std::string_view mode, double year = 1987, double month = 4, double day = 10,
                       double hour = 0) {
        display.modeNumber = std::string(mode);
        applyDisplayModeGeometry(display);
        computeMoment(observer, engine, year, month, day, hour);
    }
};

}  // namespace orr::bench
