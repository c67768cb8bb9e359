// A view context on a test machine for the sky window, the Moon's phase, the
// sidereal-time line and the star map: a display mode, a moment computed by a
// complete run (or bodies placed by hand), and helpers for text and pixels.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "views/display_mode.h"
#include "platform/program_quit.h"
#include "support/faulty_files.h"
#include "support/keys.h"
#include "support/near.h"
#include "support/screen_text.h"
#include "support/test_machine.h"
#include "view_rig.h"
#include "views/view_context.h"

namespace orr::test {

// The shipped catalogue in the source tree.
inline std::filesystem::path shippedCatalogue() {
    return std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data" / "ORRAMUND.DAT";
}

// Passes reads to the disk and notes what row 23 of the machine showed at each.
struct SpyFiles {
    FaultyFileSystem files;
    std::vector<std::string> row23AtRead;
};

struct SkyRig {
    TestMachine tm;
    ScriptedConsole& console = tm.console;
    SpyFiles spy;
    bool rewired = rewire();
    DisplayMode display;
    ObserverSettings observer;
    EngineState engine;
    ViewState view;
    CatalogueLocation catalogue;
    ViewContext ctx{*tm.pc, display, observer, engine, view, catalogue};
    std::vector<int> errors;  // numbers raised on the error channel

    explicit SkyRig(std::string_view mode = "4") {
        display.modeNumber = std::string(mode);
        applyDisplayModeGeometry(display);
        catalogue.explicitFile = shippedCatalogue();
        tm.errors.install([this](int number, std::string_view) { errors.push_back(number); });
        view.starMap.field.fieldWidth = 1;  // as at program start
    }

    // The test machine on the spying files.
    bool rewire() {
        tm.pc.reset();
        tm.files = std::make_unique<ProgramFiles>(spy.files, tm.dir.path(), tm.errors);
        tm.pc = std::make_unique<Machine>(console, *tm.files);
        spy.files.beforeRead = [this](const std::filesystem::path&) {
            spy.row23AtRead.push_back(cellText(tm.pc->state(), 23, 60, 16));
        };
        return true;
    }

    Machine& pc() { return *tm.pc; }

    void setMoment(double year, double month, double day, double hour) {
        computeMoment(observer, engine, year, month, day, hour);
    }

    // Puts every window body far from (ra, dec) so that only the ones a test
    // places itself are drawn.
    void clearSky() {
        auto away = [](SkyPlace& p) { p.rightAscension = 12; p.declination = -89; };
        away(engine.bodies.sun);
        away(engine.bodies.moon);
        engine.bodies.sun.constellation = "VIRGO";
        engine.bodies.moon.constellation = "VIRGO";
        for (BodyRow& row : engine.bodies.rows) { away(row); row.constellation = "VIRGO"; row.name = "BODY"; }
        engine.bodies.moon.illuminatedFraction = 0;
    }

    // Queues keys (one character each, or a prepared key text) for the next reads.
    void type(const std::string& keys) { console.type(keys); }
    void press(const KeyText& key) { console.press(key); }
    void idle(int polls) { console.idle(polls); }

    // Runs a key loop over the queued keys; the loop ends with the function
    // key it returns, or when the keys are used up (0).
    int runLoop(const std::function<int()>& loop) {
        try {
            return loop();
        } catch (const ProgramQuit&) {
            return 0;
        }
    }
    void runUntilKeysEnd(const std::function<void()>& action) {
        try {
            action();
        } catch (const ProgramQuit&) {
        }
    }

    std::string text(int row, int column, int length) { return cellText(pc().state(), row, column, length); }

    using Pixel = ScreenPixel;
    // The screen pixel of a world point in a ±half window over the view rectangle.
    Pixel pixelOf(double x, double y, double half) const { return worldPixel(display, x, y, half); }
    bool lit(Pixel p) { return pc().pixel(p.x, p.y) != 0; }

    // Lit pixels in the rectangle's interior.
    int litInside() {
        const int left = 1, right = static_cast<int>(std::round(display.viewRight));
        const int top = viewTopPixel(display), bottom = static_cast<int>(std::round(display.viewBottom));
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) n += pc().pixel(x, y) != 0;
        return n;
    }
};

}  // namespace orr::test
