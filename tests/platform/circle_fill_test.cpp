// Circles, arcs and flood fill: closed symmetric outlines that a fill inside
// never leaks out of, arcs on the right side, fills that respect the rectangle.
#include <numbers>
#include <queue>
#include <random>

#include "platform_test_support.h"

namespace orr {
namespace {

// Draws circles, arcs and fills on an emulated graphics screen and judges them by the pixels left
// in the framebuffer. A test selects a mode, sets the view rectangle (which also paints its
// background and frame) and sometimes a world window, then draws. The fixture's litBox and
// countInk reduce the result to a bounding box or a pixel count. Both look at the whole screen,
// frame included, so it matters whether the frame shares the drawing colour.
constexpr double pi = std::numbers::pi;

// Pairs the number given to selectGraphicsMode with the colour that drawing uses there when none
// is named.
struct ModeCase { double code; int ink; };
constexpr ModeCase allModes[] = {{2, 1}, {3, 1}, {8, 15}, {9, 15}, {10, 3}};

struct Circles : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;

    // The lit pixels' bounding box.
    struct Box { int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1; };
    // With no pixel of that colour the box stays inverted, x2 and y2 being -1 and below x1 and y1.
    Box litBox(int ink) const {
        Box b;
        for (int y = 0; y < pc.height(); ++y)
            for (int x = 0; x < pc.width(); ++x)
                if (pc.pixel(x, y) == ink) { b.x1 = std::min(b.x1, x); b.y1 = std::min(b.y1, y); b.x2 = std::max(b.x2, x); b.y2 = std::max(b.y2, y); }
        return b;
    }
    int countInk(int ink) const {
        int n = 0;
        for (std::uint8_t p : pc.framebuffer()) n += p == ink;
        return n;
    }
};

TEST_F(Circles, OutlineIsSymmetricAboutItsCentre) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(0, 0, 639, 349, 0, 1);
    for (double r : {0.0, 0.4, 1.0, 2.5, 7.0, 33.3, 120.0}) {
        for (double aspect : {0.2, 0.729, 1.0, 1.75, 4.0}) {
            pc.clearViewRect();
            pc.drawCircle(320, 175, r, aspect);
            int reach = -1;  // the outline's farthest pixel on the centre row
            for (int dx = 0; dx < 320; ++dx)
                if (pc.pixel(320 + dx, 175) == 15) reach = dx;
            // An aspect up to 1 leaves the horizontal radius at r; above 1 it is r / aspect, so
            // 33.3 at 1.75 gives 19.03 and the outline must end on pixel 19. A reach of -1 would
            // mean that nothing was lit on the centre row.
            ASSERT_LE(std::fabs(reach - (aspect <= 1 ? r : r / aspect)), 0.5) << r << " " << aspect;
            // At dx -320 and dy -175 the mirrored pixel is x 640 or y 350, just off the screen. No
            // radius here exceeds 120, so background is expected on both sides.
            for (int dy = -175; dy < 175; ++dy)
                for (int dx = -320; dx < 320; ++dx) {
                    const int p = pc.pixel(320 + dx, 175 + dy);
                    ASSERT_EQ(p, pc.pixel(320 - dx, 175 + dy)) << r << " " << aspect << " at " << dx << "," << dy;
                    ASSERT_EQ(p, pc.pixel(320 + dx, 175 - dy)) << r << " " << aspect << " at " << dx << "," << dy;
                }
        }
    }
}

TEST_F(Circles, RadiiFollowTheAspectRule) {
    pc.selectGraphicsMode(2);  // 640 x 200: default aspect 5/12
    // Colour 1 is both the frame and the ink in this mode. The rectangle covers the whole screen,
    // which puts the frame outside it and keeps it out of litBox.
    pc.setViewRect(0, 0, 639, 199, 0, 1);
    pc.drawCircle(320, 100, 120);
    Box b = litBox(1);
    EXPECT_EQ(b.x2 - b.x1, 240);
    EXPECT_EQ(b.y2 - b.y1, 100);  // 2 x 120 x 5/12
    pc.clearViewRect();
    pc.drawCircle(320, 100, 80, 2.0);  // above 1: R/a across, R up
    b = litBox(1);
    EXPECT_EQ(b.x2 - b.x1, 80);
    EXPECT_EQ(b.y2 - b.y1, 160);
    pc.clearViewRect();
    pc.setWorldWindow(-100, -100, 100, 100);  // radius in world units along x
    pc.drawCircle(0, 0, 50, 1.0);
    b = litBox(1);
    // The window's 200 units span 639 pixels, so 50 units are 159.75 pixels and the full width
    // comes to 320.
    EXPECT_EQ(b.x2 - b.x1, 320);
}

TEST_F(Circles, AFillInsideACircleNeverLeaks) {
    for (const ModeCase& m : allModes) {
        pc.selectGraphicsMode(m.code);
        pc.setViewRect(1, 20, 395, 180, 0, 1);
        pc.setWorldWindow(-100, -100, 100, 100);
        for (double r = 0.7; r < 60; r *= 1.37) {
            for (double aspect : {0.05, 0.3, 0.52, 5.0 / 12, 0.7, 1.0, 1.04, 1.54, 2.1, 3.7}) {
                // Centres off the pixel grid make rounding fall differently on the two sides,
                // where a gap in the outline could open.
                for (double cx : {0.0, 0.13, -0.37}) {
                    pc.clearViewRect();
                    pc.drawCircle(cx, 0.21, r, aspect);
                    // In the modes whose ink is 1 the frame is counted too. Taking this count
                    // before the fill and subtracting it leaves just the pixels the fill added.
                    const int outline = countInk(m.ink);
                    pc.floodFill(cx, 0.21);
                    const int filled = countInk(m.ink) - outline;
                    // The limit is a box around the ellipse, widened by rounding up. For r 0.7 and
                    // aspect 1, 0.7 x 1.975 = 1.38 gives rx = ry = 2 and at most 25 pixels, while
                    // a leak could run over a rectangle of 395 x 161. In very thin shapes the seed
                    // may lie on the outline itself, and a fill of 0 passes.
                    const int rx = static_cast<int>(r * 395.0 / 200 / (aspect > 1 ? aspect : 1)) + 1;
                    const int ry = static_cast<int>(r * 395.0 / 200 * (aspect > 1 ? 1 : aspect)) + 1;
                    ASSERT_LE(filled, (2 * rx + 1) * (2 * ry + 1))
                        << "mode code " << m.code << " r " << r << " aspect " << aspect << " cx " << cx;
                }
            }
        }
    }
}

TEST_F(Circles, TheOutlineIs8ConnectedAndClosed) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(0, 0, 639, 349, 0, 1);
    for (double r : {3.0, 9.5, 40.0, 150.0}) {
        for (double aspect : {0.1, 0.729, 1.3}) {
            pc.clearViewRect();
            pc.drawCircle(320.4, 175.6, r, aspect);
            // Walk the outline from one lit pixel over 8-neighbours: every lit pixel is reached.
            std::vector<bool> seen(pc.framebuffer().size());
            std::queue<std::pair<int, int>> todo;
            const Box b = litBox(15);
            for (int x = b.x1; x <= b.x2 && todo.empty(); ++x)
                if (pc.pixel(x, b.y1) == 15) todo.push({x, b.y1});
            int reached = 0;
            while (!todo.empty()) {
                auto [x, y] = todo.front();
                todo.pop();
                const auto at = static_cast<std::size_t>(y * pc.width() + x);
                // The bounds are tested before seen[at] is read; for a pixel off the screen the
                // index would be wrong or out of range. A pixel can be queued by several
                // neighbours, and seen makes it count once.
                if (x < 0 || y < 0 || x >= pc.width() || y >= pc.height() || seen[at] || pc.pixel(x, y) != 15) continue;
                seen[at] = true;
                ++reached;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx || dy) todo.push({x + dx, y + dy});
            }
            // Fewer pixels reached than lit would mean that the outline is in separate pieces.
            EXPECT_EQ(reached, countInk(15)) << r << " " << aspect;
        }
    }
}

TEST_F(Circles, ArcsFallOnTheirSide) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(0, 0, 639, 349, 0, 1);
    struct Case { double start, end; int side; };  // side: +1 right half only, -1 left, 0 upper
    // Angles run counter-clockwise from the right, and a start greater than the end passes through
    // 0: 3 pi / 2 to pi / 2 goes from the bottom by way of the right side to the top.
    const Case cases[] = {{3 * pi / 2, pi / 2, +1}, {pi / 2, 3 * pi / 2, -1}, {0, pi, 0}};
    for (const Case& c : cases) {
        pc.clearViewRect();
        pc.drawCircle(320, 175, 40, 1.0, ArcAngles{c.start, c.end});
        const Box b = litBox(15);
        if (c.side > 0) { EXPECT_EQ(b.x1, 320); EXPECT_EQ(b.x2, 360); }
        if (c.side < 0) { EXPECT_EQ(b.x1, 280); EXPECT_EQ(b.x2, 320); }
        // Both ends of the upper half lie on the centre row, so the box reaches from 135 down to
        // 175 and has the full width of 80.
        if (c.side == 0) { EXPECT_EQ(b.y1, 135); EXPECT_EQ(b.y2, 175); EXPECT_EQ(b.x2 - b.x1, 80); }
        if (c.side != 0) {
            EXPECT_EQ(pc.pixel(320, 135), 15) << "the arc reaches its end at the top";
            EXPECT_EQ(pc.pixel(320, 215), 15) << "and at the bottom";
        }
    }
}

TEST_F(Circles, AFillBetweenAnArcAndItsDiscStaysOnItsSide) {
    pc.selectGraphicsMode(10);
    pc.setViewRect(1, 35, 395, 315, 0, 1);
    pc.setWorldWindow(-100, -100, 100, 100);
    // This is the factor 0.729 that makes a circle look round on 640 x 350. The half-ellipse has
    // aspect 2.0, so its radius of 40 x 0.729 = 29.2 is its height and half of that, 14.6, its
    // width. The seed at x 30 therefore lies between it and the disc's edge at 40.
    const double aspect = 4.0 / 3.0 * 350 / 640;
    pc.drawCircle(0, 0, 40);  // the disc
    // A half-ellipse on the right as tall as the disc, as a terminator is drawn.
    pc.drawCircle(0, 0, 40 * aspect, 2.0, ArcAngles{3 * pi / 2, pi / 2});
    const std::vector<std::uint8_t> before = pc.framebuffer();
    pc.floodFill(30, 0);
    const int centreX = 1 + 197;
    int changed = 0;
    for (int y = 0; y < pc.height(); ++y)
        for (int x = 0; x < pc.width(); ++x)
            if (pc.pixel(x, y) != before[static_cast<std::size_t>(y * pc.width() + x)]) {
                ++changed;
                ASSERT_GT(x, centreX) << "filled left of the terminator at " << x << "," << y;
            }
    // Guards against a fill that did nothing and so never left its side; the area between the
    // curves is about 4500 pixels.
    EXPECT_GT(changed, 1000);
}

TEST_F(Circles, FillStaysInTheViewRectangleAndSkipsBadSeeds) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(100, 100, 200, 150, 0, 1);
    pc.drawLine(50, 0, 50, 50);  // a wall through the rectangle
    pc.floodFill(50, 20);        // seed on the wall: nothing
    EXPECT_EQ(countInk(15), 51);
    pc.floodFill(-5, 20);        // seed outside: nothing
    pc.floodFill(150, 20);
    EXPECT_EQ(countInk(15), 51);
    pc.floodFill(10, 20);        // the left part only
    // The 50 columns left of the wall and the wall itself, over 51 rows. The later fill on the
    // right completes 101 x 51.
    EXPECT_EQ(countInk(15), 51 * 51);
    EXPECT_EQ(pc.pixel(99, 120), 1) << "the frame is not filled";
    EXPECT_EQ(pc.pixel(151, 120), 0);
    pc.floodFill(70, 20);
    EXPECT_EQ(countInk(15), 101 * 51);
}

TEST_F(Circles, FillMatchesAPlainFourConnectedSearchAroundWalls) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(10, 10, 150, 110, 0, 1);
    std::mt19937 random(7);
    // The ranges pass the rectangle by about 10 pixels on each side, so some walls are clipped at
    // its edges.
    std::uniform_real_distribution<double> across(-10, 150), down(-10, 110);
    for (int trial = 0; trial < 20; ++trial) {
        pc.clearViewRect();
        for (int wall = 0; wall < 25; ++wall) pc.drawLine(across(random), down(random), across(random), down(random));
        pc.drawCircle(70, 50, 30, 1.0);
        const double seedX = 70, seedY = 50;
        // The reference: a breadth-first search over 4-neighbours inside the rectangle.
        std::vector<std::uint8_t> want = pc.framebuffer();
        const int w = pc.width();
        std::queue<std::pair<int, int>> todo;
        todo.push({10 + 70, 10 + 50});
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop();
            if (x < 10 || x > 150 || y < 10 || y > 110) continue;
            auto& p = want[static_cast<std::size_t>(y * w + x)];
            if (p == 15) continue;
            p = 15;
            // Diagonal steps are left out on purpose: lines join at corners, and a search over 8
            // neighbours would slip through them.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) todo.push({x + dx, y + dy});
        }
        pc.floodFill(seedX, seedY);
        ASSERT_EQ(pc.framebuffer(), want) << "trial " << trial;
    }
}

TEST_F(Circles, HugeCirclesAreBoundedToTheirVisiblePart) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(0, 0, 639, 349, 0, 1);
    // The top lies at y 100, and 320 pixels to either side the curve drops by far less than a
    // pixel. Stepping round the entire outline would take billions of steps, so drawing has to be
    // limited to what is visible.
    pc.drawCircle(320, 1e9 + 100, 1e9, 1.0);  // the top of a vast circle passes across the screen
    const Box b = litBox(15);
    EXPECT_EQ(b.x1, 0);
    EXPECT_EQ(b.x2, 639);
    EXPECT_LE(b.y2 - b.y1, 2);
}

}  // namespace
}  // namespace orr
