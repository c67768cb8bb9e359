// The Jupiter view: its texts and the blanks over the sky window's labels,
// the dotted then solid axes, the four mean orbits, the moons at their
// computed places (filled or open), its keys and the compute-only run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/jupiter_moons.h"
#include "orbit_rig.h"
#include "views/jupiter_view.h"
#include "views/time_stepping.h"
#include "views/view_frame.h"

namespace orr::test::orbit {
namespace {

// Drives the Jupiter view on a test machine and reads back its text cells and pixels. The first
// test checks the texts in mode 1; the others share a fixture that enters the view in mode 4 and
// computes the moons separately for the same moment, so pixels can be looked up at known places.
// Keys go through the shared key loop, which each scripted run leaves by F10. Where no place can
// be computed simply, the framebuffer is compared with an earlier one or with that of a second
// rig.
struct Row {
    int row, column;
    std::string text;
};

TEST(JupiterViewTest, TextsStandAtTheirPlacesAndBlankTheSkyLabels) {
    OrbitRig rig("1", 1987, 4, 10, 6.5);
    enterSolarView(rig.ctx);
    // Set after the solar view's entry, which resets the interval to zero. 2 days 5 hours is 2 +
    // 5/24 = 2.208 days, shown as "2d 5".
    rig.view.interval = {2, 5, 2 + 5 / 24.0};
    enterJupiterView(rig.ctx);
    // Blanks count, since each text is compared over its full length. The two entries of row 3
    // overlap at columns 73 to 75, where both expect blanks.
    const Row rows[] = {
        {1, 1, "MOONS 0F JUPITER     radius = 2.0 mil km             DATE:   1987  4 10  6.50 "},
        {2, 1, std::string(59, ' ')},
        {3, 52, "  Time interval T:      "},
        {3, 73, "   2d 5 "},
        {5, 60, "Forward       F "},
        {7, 60, "Reverse       R "},
        {9, 60, "Continue      C      "},
        {11, 60, "Stop          any key"},
        {13, 52, "     "},
        {13, 60, "Zoom out      O      "},
        {15, 60, "Zoom in       I"},
        {17, 60, "Moons: Io       "},
        {18, 60, "       Europa        "},
        {19, 60, "       Ganymede      "},
        {20, 60, "       Callisto"},
        {21, 60, std::string(16, ' ')},
        {22, 60, std::string(16, ' ')},
        {23, 52, "     "},
        {23, 60, std::string(16, ' ')},
    };
    for (const Row& r : rows)
        EXPECT_EQ(rig.text(r.row, r.column, static_cast<int>(r.text.size())), r.text) << "row " << r.row;
    EXPECT_EQ(rig.view.orbit.picture, OrbitPicture::jupiterMoons);
    EXPECT_EQ(rig.view.orbit.radius, 1);
    EXPECT_EQ(rig.view.interval.stepHours, 5) << "the interval is kept";
    EXPECT_EQ(rig.pc().beepCount(), 1) << "only the solar view's entry beeped";
}

class JupiterPictureTest : public ::testing::Test {
protected:
    OrbitRig rig{"4"};
    JupiterMoons moons;

    void SetUp() override {
        enterJupiterView(rig.ctx);
        // Holds for the moment of entry only; a test that steps time has to compute the moons
        // again.
        moons = computeJupiterMoons(rig.engine.instant.julianDayLocalMean(rig.observer.eastLongitude()));
    }
    // True when no pixel on the row of y = 0 is dark between two world x values. `from` must not
    // exceed `to`: an empty range counts as lit.
    bool axisFullyLit(double from, double to) {
        for (int x = rig.pixelOf(from, 0, 1).x; x <= rig.pixelOf(to, 0, 1).x; ++x)
            if (!rig.lit({x, rig.pixelOf(0, 0, 1).y})) return false;
        return true;
    }
};

TEST_F(JupiterPictureTest, HorizontalAxisIsDottedUntilAStepDrawsItSolid) {
    for (int y = -99; y <= 99; y += 3) EXPECT_TRUE(rig.litAt(0, y, 1)) << "vertical axis at " << y;
    // Between Ganymede's and Callisto's mean orbits on the left, away from moons.
    EXPECT_FALSE(axisFullyLit(-85, -60));
    rig.view.interval = {0, 1, 1 / 24.0};
    // One forward step of an hour draws through the callback, which lays the solid axis over the
    // dotted one.
    runStepCommand(rig.ctx, StepView::jupiter, StepCommand::forward, [&] { jupiterStepDraw(rig.ctx); });
    EXPECT_TRUE(axisFullyLit(-99, 99));
    // A step in this view recomputes the time base and not the planets.
    EXPECT_EQ(rig.engine.computed, CalculationScope::timeBaseOnly);
    redrawOrbitView(rig.ctx);
    EXPECT_FALSE(axisFullyLit(-85, -60)) << "F9 draws the dotted axis again";
}

TEST_F(JupiterPictureTest, FourMeanOrbitsAroundJupiter) {
    const double s = jupiterRadiusScale;
    for (double radius : galileanMeanRadii) {
        for (double angle : {0.6, 2.5, 4.0}) {
            // The mean radii are scaled to world units; the reach of one pixel absorbs rounding.
            OrbitRig::Pixel p = rig.circlePixel(0, 0, s * radius, angle, 1);
            EXPECT_TRUE(rig.litNear(p, 1)) << "orbit of radius " << radius << " at angle " << angle;
        }
    }
    // Midway between Ganymede's and Callisto's orbits nothing is drawn.
    const double mid = s * (galileanMeanRadii[2] + galileanMeanRadii[3]) / 2;
    // Angle 4.0 points down and to the left, clear of both axes.
    EXPECT_FALSE(rig.litNear(rig.circlePixel(0, 0, mid, 4.0, 1), 1));
}

TEST_F(JupiterPictureTest, MoonsStandAtTheirComputedPlaces) {
    for (const GalileanMoon& m : moons.moons) {
        EXPECT_TRUE(rig.lit(rig.pixelOf(m.x, m.y, 1))) << "moon on its orbit at " << m.x << ", " << m.y;
        // Each moon is marked a second time at the same x on the bottom edge, y = -100.
        OrbitRig::Pixel seen = rig.pixelOf(m.x, -100, 1);
        EXPECT_TRUE(rig.lit(seen) && rig.lit({seen.x - 1, seen.y}) && rig.lit({seen.x + 1, seen.y}))
            << "filled moon on the bottom edge at " << m.x;
    }
}

TEST_F(JupiterPictureTest, MoonsAreOpenCirclesOnceAnIntervalIsSet) {
    rig.runKeys("t0\r3\r");
    // The markers take their fill from the interval when drawn, so they are drawn again. No step
    // was made, so the fixture's places still hold.
    redrawOrbitView(rig.ctx);
    for (const GalileanMoon& m : moons.moons) {
        // Only moons whose bottom marker no other figure overlaps.
        bool alone = std::fabs(m.x) > 10;
        for (const GalileanMoon& other : moons.moons)
            if (&other != &m && std::fabs(other.x - m.x) < 6) alone = false;
        if (!alone) continue;
        OrbitRig::Pixel seen = rig.pixelOf(m.x, -100, 1);
        EXPECT_FALSE(rig.lit(seen)) << "open marker centre at " << m.x;
        EXPECT_TRUE(rig.litNear(seen, 5)) << "its outline";
    }
}

TEST_F(JupiterPictureTest, TheFillOfJupitersDiscIsStoppedByTheAxis) {
    // The window is about 395 pixels wide for 200 units, so 5 pixels are about 2.5 units, between
    // the two radii.
    OrbitRig::Pixel centre = rig.pixelOf(0, 0, 1);
    // Inside the disc of radius 3, outside the figure of radius 2, right of the axis.
    EXPECT_FALSE(rig.lit({centre.x + 5, centre.y - 1}));
}

TEST_F(JupiterPictureTest, KeysOfTheJupiterView) {
    auto before = rig.picture();
    rig.runKeys("i");
    EXPECT_EQ(rig.view.orbit.radius, 2);
    EXPECT_EQ(rig.picture(), before) << "I draws nothing";
    rig.runKeys("h");
    EXPECT_EQ(rig.picture(), before) << "H is ignored";
    rig.runKeys("o");
    EXPECT_EQ(rig.view.orbit.radius, 1);
    // The heading stays at 2.0 whatever the zoom radius is.
    EXPECT_EQ(rig.text(1, 30, 4), " 2.0");
    EXPECT_EQ(rig.picture(), before);
    EXPECT_EQ(rig.pc().beepCount(), 0);
}

// I leaves the radius at 2, and a screen restore sets its window from that
// radius; the step draw must still draw at the view's fixed scale.
TEST_F(JupiterPictureTest, StepsAfterZoomInAndARestoreKeepTheScale) {
    OrbitRig plain("4");
    enterJupiterView(plain.ctx);
    plain.runKeys("t0\r6\rf");
    // The same keys as the plain rig, but without the f, so that the window can be changed before
    // the step draws.
    rig.runKeys("it0\r6\r");
    setWorldWindow100(rig.pc(), rig.view.orbit.radius);  // as the restore after a help page does
    rig.runKeys("f");
    EXPECT_EQ(rig.picture(), plain.picture());
}

TEST_F(JupiterPictureTest, StepsTraceTheMoonsAndRedrawWipesTheTrace) {
    // Two steps of 6 hours from 0.00 lead to 12.00.
    rig.runKeys("t0\r6\rff");
    EXPECT_EQ(rig.text(1, 62, 16), "1987  4 10 12.00");
    auto traced = rig.picture();
    redrawOrbitView(rig.ctx);
    EXPECT_NE(rig.picture(), traced);
    OrbitRig fresh("4", 1987, 4, 10, 12);
    // Set before entry, which keeps the interval, so the fresh moons are drawn open like the
    // stepped ones.
    fresh.view.interval = rig.view.interval;
    enterJupiterView(fresh.ctx);
    EXPECT_EQ(rig.picture(), fresh.picture());
}

TEST_F(JupiterPictureTest, ComputingTheMoonsLeavesTheScreenAlone) {
    // A step first, so that there is a trace on the screen that a stray redraw would wipe.
    rig.runKeys("t0\r6\rf");
    auto before = rig.picture();
    std::string topRow = rig.text(1, 1, 80);
    const JupiterMoons got = galileanMoonsNow(rig.ctx);
    EXPECT_EQ(rig.picture(), before);
    EXPECT_EQ(rig.text(1, 1, 80), topRow);
    // Computed from the stepped moment, as the fixture's moons belong to the moment of entry.
    JupiterMoons want = computeJupiterMoons(rig.engine.instant.julianDayLocalMean(rig.observer.eastLongitude()));
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(got.moons[k].x, want.moons[k].x);
        EXPECT_EQ(got.moons[k].skyOffset, want.moons[k].skyOffset);
    }
}

}  // namespace
}  // namespace orr::test::orbit
