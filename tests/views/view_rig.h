// What the views' test rigs and benchmarks share: a view context on a test
// machine, a moment computed by a full calculation run, a row of text cells,
// and the pixel of a world point.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "engine/observer_settings.h"
#include "views/display_mode.h"
#include "platform/machine.h"
#include "support/screen_text.h"
#include "support/test_machine.h"
#include "views/view_context.h"

namespace orr::test {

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

// A view context on a test machine in a display mode, at a moment.
struct ViewSetup {
    TestMachine tm;
    DisplayMode display;
    ObserverSettings observer;
    EngineState engine;
    ViewState view;
    CatalogueLocation catalogue;
    ViewContext ctx{*tm.pc, display, observer, engine, view, catalogue};

    explicit ViewSetup(std::string_view mode, double year = 1987, double month = 4, double day = 10,
                       double hour = 0) {
        display.modeNumber = std::string(mode);
        applyDisplayModeGeometry(display);
        computeMoment(observer, engine, year, month, day, hour);
    }
};

struct ScreenPixel {
    int x, y;
};

// The screen pixel of a world point in a ±half window over the view
// rectangle, rounded to the nearest pixel.
inline ScreenPixel worldPixel(const DisplayMode& display, double x, double y, double half) {
    const double left = 1, right = std::round(display.viewRight);
    const double top = viewTopPixel(display), bottom = std::round(display.viewBottom);
    return {static_cast<int>(std::round(left + (x + half) / (2 * half) * (right - left))),
            static_cast<int>(std::round(top + (half - y) / (2 * half) * (bottom - top)))};
}

}  // namespace orr::test
