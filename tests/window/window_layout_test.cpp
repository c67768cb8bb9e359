// The window's picture placement: 4:3, centred, whole-multiple widths where
// they fit, the sharp prescale factors, and no failure on odd window sizes.
#include <gtest/gtest.h>

#include "platform/window/window_layout.h"

namespace orr {
namespace {

// Checks the window's two sizing calculations with plain numbers and no window opened.
// fittingScale limits a requested scale to the desktop, and layoutPicture places a picture of
// given native size in a window and chooses its prescale factors. Worked cases fix the exact
// results, and a sweep of extreme sizes checks the bounds that must hold for every window.
struct LayoutCase {
    const char* what;
    int windowWidth, windowHeight, nativeWidth, nativeHeight;
    PictureRect target;
    int prescaleX, prescaleY;
    bool exact;
};

TEST(WindowLayout, AScaleTooLargeForTheDesktopGivesTheLargestThatFits) {
    struct Case { const char* what; int requested, usableWidth, usableHeight, fitting; };
    // The smaller whole quotient decides: 1920 / 720 allows 2 and 1080 / 540 allows 2, so a
    // request for 8 becomes 2. The result does not fall below 1, a desktop size of 0 means
    // unknown, and maxWindowScale applies in either case.
    const Case cases[] = {
        {"fits as asked", 2, 1920, 1080, 2},
        {"height decides", 8, 1920, 1080, 2},
        {"width decides", 8, 1500, 4000, 2},
        {"exactly the desktop", 2, 1440, 1080, 2},
        {"a pixel short", 2, 1439, 1080, 1},
        {"smaller than one picture still opens at 1", 3, 640, 480, 1},
        {"unknown desktop keeps the request", 5, 0, 0, 5},
        {"huge request on a huge desktop", 1000000, 100000, 100000, maxWindowScale},
        {"huge request on an unknown desktop", 999999999, 0, 0, maxWindowScale},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fittingScale(c.requested, 720, 540, c.usableWidth, c.usableHeight), c.fitting) << c.what;
}

TEST(WindowLayout, PlacesTheFourByThreePicture) {
    // In 1920 by 1080 the largest 4:3 picture is 1440 wide; 640 columns fit twice, giving 1280 by
    // 960 with margins of 320 and 60. The vertical prescale rounds 960 / 350 up to 3. When not
    // even one multiple fits, the picture fills the height instead: 50 high gives 66 wide. Only
    // whole factors on both axes count as exact.
    const LayoutCase cases[] = {
        {"text screen at scale 1", 720, 540, 720, 400, {0, 0, 720, 540}, 1, 2, false},
        {"text screen at scale 2", 1440, 1080, 720, 400, {0, 0, 1440, 1080}, 2, 3, false},
        {"200-line mode keeps whole columns", 720, 540, 640, 200, {40, 30, 640, 480}, 1, 3, false},
        {"wide full screen letterboxed", 1920, 1080, 640, 350, {320, 60, 1280, 960}, 2, 3, false},
        {"tall window centred vertically", 800, 1200, 640, 200, {80, 360, 640, 480}, 1, 3, false},
        {"window narrower than the display", 100, 50, 640, 200, {17, 0, 66, 50}, 1, 1, false},
        {"an exact multiple needs no smoothing", 8, 6, 4, 3, {0, 0, 8, 6}, 2, 2, true},
    };
    for (const LayoutCase& c : cases) {
        const PictureLayout layout = layoutPicture(c.windowWidth, c.windowHeight, c.nativeWidth, c.nativeHeight);
        EXPECT_EQ(layout.target, c.target) << c.what << ": " << layout.target.x << "," << layout.target.y << " "
                                           << layout.target.width << "x" << layout.target.height;
        EXPECT_EQ(layout.prescaleX, c.prescaleX) << c.what;
        EXPECT_EQ(layout.prescaleY, c.prescaleY) << c.what;
        EXPECT_EQ(layout.exact, c.exact) << c.what;
    }
}

TEST(WindowLayout, StaysInsideTheWindowForAnySize) {
    // Negative and zero sizes test the lower clamp, and 1 << 30 would overflow a 32-bit int if
    // multiplied by 3 or 4.
    const int sizes[] = {-5, 0, 1, 3, 199, 200, 721, 4000, 1 << 30};
    for (int w : sizes)
        for (int h : sizes) {
            const PictureLayout layout = layoutPicture(w, h, 640, 350);
            // A size below 1 is treated as one pixel, so even then the picture must be one pixel
            // large and lie inside.
            const int ww = std::max(w, 1), wh = std::max(h, 1);
            EXPECT_GE(layout.target.width, 1);
            EXPECT_GE(layout.target.height, 1);
            EXPECT_GE(layout.target.x, 0);
            EXPECT_GE(layout.target.y, 0);
            EXPECT_LE(layout.target.x + layout.target.width, ww) << w << "x" << h;
            EXPECT_LE(layout.target.y + layout.target.height, wh) << w << "x" << h;
            EXPECT_GE(layout.prescaleX, 1);
            EXPECT_LE(layout.prescaleY, maxPrescale);
        }
}

}  // namespace
}  // namespace orr
