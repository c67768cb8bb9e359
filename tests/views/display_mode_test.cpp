// The display modes' table fields and the view-rectangle geometry derived from them.
#include "platform/graphics_mode.h"
#include "views/display_mode.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

// One mode's expected values: the size and code, then the rectangle derived from them. The top
// pixel is listed apart from viewTop because viewTop can be fractional, as with 34.8 and pixel 35
// in mode 2.
struct GeometryCase {
    const char* mode;
    double width, height, code;
    double viewRight, viewTop, viewBottom, viewLastX, viewLastY, viewHalfX, viewHalfY;
    int topPixel;
};

// Each row hangs together. In mode 4, a tenth of the height 350 gives top 35, bottom is 350 - 35 =
// 315, last y is 315 - 35 = 280 and its half is 140. In mode 2 the bottom is the whole number 313,
// so last y is 313 - 34.8 = 278.2.
constexpr GeometryCase geometryCases[] = {
    {"1", 640, 200, 2, 395, 20, 180, 394, 160, 197, 80, 20},
    {"2", 720, 348, 3, 444, 34.8, 313, 443, 278.2, 221.5, 139.1, 35},
    {"3", 640, 200, 8, 395, 20, 180, 394, 160, 197, 80, 20},
    {"4", 640, 350, 9, 395, 35, 315, 394, 280, 197, 140, 35},
    {"5", 640, 350, 10, 395, 35, 315, 394, 280, 197, 140, 35},
};

TEST(DisplayModeGeometry, EveryModeDerivesItsViewRectangle) {
    for (const GeometryCase& c : geometryCases) {
        DisplayMode m;
        m.modeNumber = c.mode;
        applyDisplayModeGeometry(m);
        const std::string what = std::string("mode ") + c.mode;
        EXPECT_EQ(m.screenWidth, c.width) << what;
        EXPECT_EQ(m.screenHeight, c.height) << what;
        EXPECT_EQ(m.graphicsModeCode, c.code) << what;
        expectNear(m.viewRight, c.viewRight, 0, what + " viewRight");
        // The values that descend from a tenth of the height get a small tolerance, since 34.8 has
        // no exact binary form; the others are whole or half numbers and must match exactly.
        expectNear(m.viewTop, c.viewTop, 1e-12, what + " viewTop");
        expectNear(m.viewBottom, c.viewBottom, 0, what + " viewBottom");
        expectNear(m.viewLastX, c.viewLastX, 0, what + " viewLastX");
        expectNear(m.viewLastY, c.viewLastY, 1e-12, what + " viewLastY");
        expectNear(m.viewHalfX, c.viewHalfX, 0, what + " viewHalfX");
        expectNear(m.viewHalfY, c.viewHalfY, 1e-12, what + " viewHalfY");
        EXPECT_EQ(viewTopPixel(m), c.topPixel) << what;
        // The graphics code must lead back to the mode it came from, for example code 9 to mode 4.
        EXPECT_EQ(emulatedModeOfCode(c.code), std::stoi(c.mode)) << what;
        EXPECT_EQ(displayModeOf(c.mode), std::stoi(c.mode)) << what;
    }
}

TEST(DisplayModeGeometry, HerculesKeepsItsOwnPhaseAspect) {
    DisplayMode m;
    m.modeNumber = "2";
    applyDisplayModeGeometry(m);
    EXPECT_EQ(m.phaseAspectFactor, 1.54);
    EXPECT_EQ(m.starAspect, 0.74);
    EXPECT_EQ(m.phaseRadiusFactor, 0.645);
}

TEST(DisplayModeGeometry, OnlyTheExactDigitsAreModes) {
    for (const char* text : {"", " 4", "4 ", "6", "0", "44", "4,"}) EXPECT_FALSE(displayModeOf(text)) << text;
}

// Width 720 under an unknown mode gives the right edge 444 of mode 2, while height 350 and code 9
// remain from mode 4. A mode never set derives zeros from its zero size.
TEST(DisplayModeGeometry, AnUnknownModeKeepsTheTableFieldsAndStillDerives) {
    DisplayMode m;
    m.modeNumber = "4";
    applyDisplayModeGeometry(m);
    m.modeNumber = "x";
    m.screenWidth = 720;  // the derived values follow whatever size stands
    applyDisplayModeGeometry(m);
    EXPECT_EQ(m.screenHeight, 350);
    EXPECT_EQ(m.graphicsModeCode, 9);
    EXPECT_EQ(m.viewRight, 444);

    DisplayMode none;
    applyDisplayModeGeometry(none);
    EXPECT_EQ(none.viewRight, 0);
    EXPECT_EQ(viewTopPixel(none), 0);
}

}  // namespace
}  // namespace orr
