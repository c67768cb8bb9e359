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
#include "support/near.h"
#include "support/test_machine.h"
#include "view_rig.h"
#include "views/view_context.h"

namespace orr::test {

inline KeyText fKey(int n) { return extendedKey(static_cast<unsigned char>(scan::f1 + n - 1)); }

// The shipped catalogue in the source tree.
inline std::filesystem::path shippedCatalogue() {
    return std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data" / "ORRAMUND.DAT";
}

// Keys for the sky views: each item a key, or a run of polls that find no
// key (a waiting read skips them); used up, the next read ends the program.
class SkyConsole : public Console {
public:
    struct Item {
        std::string key;
        int idle = 0;
    };
    std::deque<Item> items;
    int busyPolls = 0;

    std::optional<std::string> nextKey(const DisplayState&, KeyWait wait) override {
        if (wait == KeyWait::busy) ++busyPolls;
        for (;;) {
            if (items.empty()) throw ProgramQuit{0, {}};
            Item& front = items.front();
            if (front.key.empty()) {  // a run of empty polls
                if (wait == KeyWait::block || front.idle <= 0) {
                    items.pop_front();
                    continue;
                }
                --front.idle;
                return std::nullopt;
            }
            std::string k = front.key;
            items.pop_front();
            return k;
        }
    }
    void beep() override {}
};

// Passes reads to the disk and notes what row 23 of the machine showed at each.
class SpyFileSystem : public FileSystem {
public:
    std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    Machine* pc = nullptr;
    std::vector<std::string> row23AtRead;

    FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) override {
        if (pc) {
            std::string s;
            for (int c = 60; c < 76; ++c) s += static_cast<char>(pc->cell(23, c).ch);
            row23AtRead.push_back(s);
        }
        return disk->readFile(path, maxBytes);
    }
    FileFault replaceFile(const std::filesystem::path& path, std::string_view bytes) override {
        return disk->replaceFile(path, bytes);
    }
    bool exists(const std::filesystem::path& path) override { return disk->exists(path); }
};

struct SkyRig {
    TestMachine tm;
    SkyConsole console;
    SpyFileSystem spy;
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

    // The test machine with the sky views' console and the spying files.
    bool rewire() {
        tm.files = std::make_unique<ProgramFiles>(spy, tm.dir.path(), tm.errors);
        tm.pc = std::make_unique<Machine>(console, *tm.files);
        spy.pc = tm.pc.get();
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
    void type(const std::string& keys) {
        for (char c : keys) console.items.push_back({std::string(1, c), 0});
    }
    void press(const KeyText& key) { console.items.push_back({key, 0}); }
    void idle(int polls) { console.items.push_back({"", polls}); }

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

    std::string text(int row, int column, int length) { return cellText(pc(), row, column, length); }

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
