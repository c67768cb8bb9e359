// Graphics primitives: the view rectangle and its frame, the world window,
// points, styled lines, clipping at every edge, and wild coordinates.
#include <limits>
#include <random>

#include "platform/graphics_mode.h"
#include "platform_test_support.h"

namespace orr {
namespace {

// Checks the drawing primitives by reading single pixels back after each call. Coordinates pass
// through the world window, if one is set, then the view rectangle's origin and clipping, before
// they reach the framebuffer. The early tests pin down that mapping with exact positions; the
// later ones feed it NaN, infinities and huge numbers and ask that drawing stays in bounds and
// raises no error. View rectangles come before world windows and drawing, because they fix where
// everything lands.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Frames in these tests use colour 1 and drawing uses 15, so looking for 15 finds what was drawn
// and passes over the frame.
struct Graphics : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;
    void SetUp() override { pc.selectGraphicsMode(9); }  // 640 x 350, 16 colours, drawing in 15

    // Every lit pixel lies inside the rectangle (x1, y1)-(x2, y2).
    bool litOnlyInside(int x1, int y1, int x2, int y2) const {
        for (int y = 0; y < pc.height(); ++y)
            for (int x = 0; x < pc.width(); ++x)
                if (pc.pixel(x, y) == 15 && (x < x1 || x > x2 || y < y1 || y > y2)) return false;
        return true;
    }
};

TEST_F(Graphics, ViewRectangleIsFilledAndFramedOnePixelOutside) {
    pc.setViewRect(10, 20, 30, 40, 2, 1);
    EXPECT_EQ(pc.pixel(10, 20), 2);
    EXPECT_EQ(pc.pixel(30, 40), 2);
    // Two opposite corners and a point on each of the four sides; the checks at x 8 and 32 then
    // show that the frame is one pixel thick.
    for (auto [x, y] : {std::pair{9, 19}, {31, 41}, {9, 30}, {31, 30}, {20, 19}, {20, 41}}) EXPECT_EQ(pc.pixel(x, y), 1) << x << "," << y;
    EXPECT_EQ(pc.pixel(8, 30), 0);
    EXPECT_EQ(pc.pixel(32, 30), 0);
    pc.clearViewRect();
    EXPECT_EQ(pc.pixel(20, 30), 0);
    EXPECT_EQ(pc.pixel(9, 30), 1) << "clearing the rectangle keeps its frame";
}

TEST_F(Graphics, WithoutAWorldWindowCoordinatesArePixelsFromTheRectangle) {
    pc.setViewRect(100, 50, 200, 150, 0, 1);
    pc.drawPoint(0, 0);
    pc.drawPoint(100, 100);
    pc.drawPoint(101, 0);  // outside: clipped
    EXPECT_EQ(pc.pixel(100, 50), 15);
    EXPECT_EQ(pc.pixel(200, 150), 15);
    EXPECT_EQ(pc.pixel(201, 50), 1);  // the frame, untouched
}

TEST_F(Graphics, WorldWindowCornersFallOnTheFirstAndLastPixels) {
    pc.setViewRect(1, 35, 395, 315, 0, 1);
    pc.setWorldWindow(-100, -100, 100, 100);
    // World y grows upwards, so (-100, 100) is the top left pixel and (100, -100) the bottom
    // right. The origin falls midway: 1 + 394 / 2 = 198 and 35 + 280 / 2 = 175.
    pc.drawPoint(-100, 100);
    pc.drawPoint(100, -100);
    pc.drawPoint(0, 0);
    EXPECT_EQ(pc.pixel(1, 35), 15);
    EXPECT_EQ(pc.pixel(395, 315), 15);
    EXPECT_EQ(pc.pixel(198, 175), 15);
    int lit = 0;
    for (std::uint8_t p : pc.framebuffer()) lit += p == 15;
    EXPECT_EQ(lit, 3);
}

TEST_F(Graphics, DegenerateWorldWindowsAreIgnored) {
    pc.setViewRect(0, 0, 100, 100, 0, 1);
    pc.setWorldWindow(-1, -1, 1, 1);
    // No width, no height, a NaN, an infinity, and two finite ends whose difference of 2e308
    // overflows a double. Each must leave the window of -1 to 1 in force, where (1, 1) is the top
    // right pixel.
    for (auto w : {std::array{5.0, 0.0, 5.0, 1.0}, {0.0, 2.0, 1.0, 2.0}, {nan, 0.0, 1.0, 1.0}, {0.0, 0.0, inf, 1.0},
                   {-1e308, -1.0, 1e308, 1.0}})
        pc.setWorldWindow(w[0], w[1], w[2], w[3]);
    pc.drawPoint(1, 1);
    EXPECT_EQ(pc.pixel(100, 0), 15);
}

TEST_F(Graphics, LineStyleLightsEveryOtherPixelFromTheFirstPoint) {
    pc.setViewRect(0, 0, 639, 349, 0, 1);
    // The pattern is read from its highest bit, one bit per pixel, and repeats after 16. 0xAAAA
    // starts with a lit bit, and 0xF000 lights the first four pixels of each sixteen.
    pc.drawLine(10, 5, 41, 5, 0xAAAA);
    for (int x = 10; x <= 41; ++x) EXPECT_EQ(pc.pixel(x, 5), (x - 10) % 2 == 0 ? 15 : 0) << x;
    pc.drawLine(41, 7, 10, 7, 0xF000);  // drawn from its first point, going left
    for (int x = 10; x <= 41; ++x) EXPECT_EQ(pc.pixel(x, 7), (41 - x) % 16 < 4 ? 15 : 0) << x;
    pc.drawLine(3, 3, 3, 3);
    EXPECT_EQ(pc.pixel(3, 3), 15);
}

TEST_F(Graphics, SolidLinesAreConnectedAtAnySlope) {
    pc.setViewRect(0, 0, 639, 349, 0, 1);
    const std::pair<int, int> ends[] = {{100, 3}, {100, 60}, {60, 100}, {3, 100}, {-100, 40}, {-40, -100}};
    for (auto [dx, dy] : ends) {
        pc.clearViewRect();
        pc.drawLine(200, 150, 200 + dx, 150 + dy);
        EXPECT_EQ(pc.pixel(200, 150), 15);
        EXPECT_EQ(pc.pixel(200 + dx, 150 + dy), 15);
        // One pixel for each step along the longer axis, plus the first: a line of (-100, 40)
        // lights 101.
        EXPECT_EQ(test::litPixels(pc), std::max(std::abs(dx), std::abs(dy)) + 1) << dx << "," << dy;
    }
}

TEST_F(Graphics, LinesAreClippedAtAllFourEdgesAndKeepTheirDashes) {
    pc.setViewRect(100, 100, 200, 200, 0, 1);
    pc.drawLine(-50, 50, 150, 50);   // across left and right
    pc.drawLine(50, -50, 50, 150);   // across top and bottom
    // The line passes through the rectangle's own origin, so it must hit the exact diagonal
    // although its ends lie a million pixels away.
    pc.drawLine(-1e6, -1e6, 1e6, 1e6);  // a huge diagonal through the rectangle
    EXPECT_TRUE(litOnlyInside(100, 100, 200, 200));
    for (int x = 100; x <= 200; ++x) EXPECT_EQ(pc.pixel(x, 150), 15) << x;
    for (int y = 100; y <= 200; ++y) EXPECT_EQ(pc.pixel(150, y), 15) << y;
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(pc.pixel(100 + i, 100 + i), 15) << i;

    // A dashed line that starts outside counts its pixels from its first point.
    pc.clearViewRect();
    // The first point is x 97 on the screen. Three pixels are clipped but still use up the
    // pattern, so 100 is dark and 101 lit; restarting the pattern at the edge would swap them.
    pc.drawLine(-3, 10, 150, 10, 0xAAAA);
    for (int x = 100; x <= 200; ++x) EXPECT_EQ(pc.pixel(x, 110), (x - 97) % 2 == 0 ? 15 : 0) << x;
}

TEST_F(Graphics, WildCoordinatesDrawNothingHarmful) {
    pc.setViewRect(50, 50, 150, 150, 0, 1);
    pc.setWorldWindow(-100, -100, 100, 100);
    // Besides NaN and the infinities, these include finite values too large for an int, where an
    // unchecked conversion would be undefined behaviour, and the smallest positive double, which
    // is nearly a zero radius.
    const double wild[] = {nan, inf, -inf, 1e300, -1e300, 1e18, std::numeric_limits<double>::denorm_min()};
    for (double v : wild) {
        pc.drawPoint(v, 0);
        pc.drawPoint(0, v);
        pc.drawLine(v, v, 0, 0);
        pc.drawLine(-v, 0, v, 0, 0xAAAA);
        pc.drawCircle(0, 0, v);
        pc.drawCircle(v, 0, 10);
        pc.drawCircle(0, 0, 10, v);
        pc.drawCircle(0, 0, 10, std::nullopt, ArcAngles{v, 1});
        pc.drawCircle(0, 0, 10, std::nullopt, ArcAngles{0, v});
        pc.floodFill(v, 0);
    }
    pc.drawCircle(0, 0, 1e300);
    pc.drawCircle(0, 0, -5);
    pc.floodFill(0, 0);
    // Shapes with ordinary values may still light pixels here, so the test asks where the ink is,
    // not that there is none.
    EXPECT_TRUE(litOnlyInside(50, 50, 150, 150));
    EXPECT_TRUE(t.raised.empty());
}

TEST_F(Graphics, RandomCallsWithExtremeValuesKeepEveryPixelAValidColour) {
    const double values[] = {nan, inf, -inf, 1e300, -1e300, 0, -0.0, 0.5, -1, 1, 99.5, 200, 1e9, -1e9, 3.14159, 6.5};
    // The same numbers serve as rectangle corners, colours and text positions, so they mix the
    // limits of int with values at or just past a screen edge or colour count.
    const int ints[] = {std::numeric_limits<int>::min(), -1, 0, 1, 15, 16, 200, 349, 639, 720, std::numeric_limits<int>::max()};
    // A fixed seed makes the generator give the same numbers on each run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    auto v = [&] { return values[random() % std::size(values)]; };
    auto n = [&] { return ints[random() % std::size(ints)]; };
    for (double code : {2.0, 3.0, 8.0, 9.0, 10.0}) {
        pc.selectGraphicsMode(code);
        for (int step = 0; step < 3000; ++step) {
            switch (random() % 8) {
            case 0: pc.setViewRect(n(), n(), n(), n(), n(), n()); break;
            case 1: pc.setWorldWindow(v(), v(), v(), v()); break;
            case 2: pc.drawLine(v(), v(), v(), v(), static_cast<std::uint16_t>(random())); break;
            case 3: pc.drawCircle(v(), v(), v(), v(), ArcAngles{v(), v()}); break;
            case 4: pc.drawCircle(v(), v(), v()); break;
            case 5: pc.floodFill(v(), v()); break;
            case 6: pc.drawPoint(v(), v()); break;
            default: pc.printAt(n(), n(), "\xDB\xEC"); break;
            }
        }
        // A stored value at or above the mode's colour count would have no colour to show, so wild
        // colour arguments must be brought into range before they are written.
        for (std::uint8_t p : pc.framebuffer()) ASSERT_LT(p, pc.colourCount()) << code;
    }
    EXPECT_TRUE(t.raised.empty());
}

TEST_F(Graphics, OnTheTextScreenDrawingDoesNothing) {
    pc.selectTextMode();
    pc.setViewRect(0, 0, 10, 10, 1, 1);
    pc.drawLine(0, 0, 10, 10);
    pc.drawCircle(5, 5, 3);
    pc.floodFill(5, 5);
    // The text screen has no pixel memory, and pixel() must answer 0 there without reading any.
    EXPECT_TRUE(pc.framebuffer().empty());
    EXPECT_EQ(pc.pixel(0, 0), 0);
}

// The adapter's mode codes select the five modes; every other number selects none.
TEST(GraphicsModes, OnlyTheFiveAdapterCodesAreModes) {
    for (const GraphicsModeLayout& layout : graphicsModes) EXPECT_EQ(emulatedModeOfCode(layout.code), layout.mode);
    // 2.5 shows that a code is matched exactly and not cut down to 2; NaN must not match either.
    for (double code : {0.0, 1.0, 2.5, 4.0, 11.0, -2.0, nan, inf}) EXPECT_FALSE(emulatedModeOfCode(code)) << code;
}

}  // namespace
}  // namespace orr
