// A hand-built view context on a test machine for the solar-system view, the
// Jupiter view and time stepping: a display mode, a moment computed by a full
// calculation run, and helpers to read text cells and world-point pixels.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "views/display_mode.h"
#include "support/keys.h"
#include "support/near.h"
#include "support/test_machine.h"
#include "view_rig.h"
#include "views/orbit_views.h"
#include "views/view_context.h"

namespace orr::test::orbit {

struct OrbitRig : ViewSetup {
    explicit OrbitRig(std::string_view mode = "1", double year = 1987, double month = 4, double day = 10,
                      double hour = 0)
        : ViewSetup(mode, year, month, day, hour) {}

    Machine& pc() { return *tm.pc; }

    void setMoment(double year, double month, double day, double hour) {
        computeMoment(observer, engine, year, month, day, hour);
    }

    // Types the keys into the orbit views' key loop, then F10 (armed), and
    // returns the function key that ended the loop.
    int runKeys(const std::string& keys) {
        pc().armFunctionKeys();
        for (char c : keys) tm.console.press(std::string(1, c));
        tm.console.press(fKey(10));
        return orbitViewKeyLoop(ctx);
    }

    std::string text(int row, int column, int length) { return cellText(pc().state(), row, column, length); }

    // The screen pixel of a world point in the ±100·zoom window of the view
    // rectangle, rounded to the nearest pixel.
    using Pixel = ScreenPixel;
    Pixel pixelOf(double x, double y, double zoom) const { return worldPixel(display, x, y, 100 * zoom); }
    // The pixel at an angle (radians) on the outline of a circle drawn with
    // the platform's default aspect, a true circle on the 4:3 picture.
    Pixel circlePixel(double cx, double cy, double radius, double angle, double zoom) const {
        const double aspect = 4.0 / 3.0 * display.screenHeight / display.screenWidth;
        const double xScale = (std::round(display.viewRight) - 1) / (200 * zoom);
        const double across = aspect <= 1 ? radius * xScale : radius * xScale / aspect;
        const double up = aspect <= 1 ? across * aspect : radius * xScale;
        Pixel c = pixelOf(cx, cy, zoom);
        return {static_cast<int>(std::round(c.x + across * std::cos(angle))),
                static_cast<int>(std::round(c.y - up * std::sin(angle)))};
    }
    bool lit(Pixel p) { return pc().pixel(p.x, p.y) != 0; }
    bool litAt(double x, double y, double zoom) { return lit(pixelOf(x, y, zoom)); }
    // Any lit pixel in the box of half-size `reach` around a pixel.
    bool litNear(Pixel p, int reach) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (pc().pixel(p.x + dx, p.y + dy) != 0) return true;
        return false;
    }

    std::vector<std::uint8_t> picture() { return pc().framebuffer(); }
};

}  // namespace orr::test::orbit
