// Lines and circles drawn again unchanged are skipped while only the drawing
// colour has been added since; anything that writes another colour over the
// view rectangle must make them draw again.
#include <functional>
#include <string>
#include <vector>

#include "platform/figure_cache.h"
#include "platform_test_support.h"

namespace orr {
namespace {

struct RepeatedFigures : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;

    void SetUp() override {
        pc.selectGraphicsMode(9);  // 640 x 350, drawing in 15
        pc.setViewRect(1, 35, 395, 315, 0, 1);
        pc.setWorldWindow(-100, -100, 100, 100);
    }
    // The view rectangle's interior, where the figures are.
    std::vector<std::uint8_t> inside() const {
        std::vector<std::uint8_t> out;
        for (int y = 35; y <= 315; ++y)
            for (int x = 1; x <= 395; ++x) out.push_back(pc.pixel(x, y));
        return out;
    }
    void drawFigures() {
        pc.drawCircle(0, 0, 50);
        pc.drawLine(-90, -90, 90, 90, 0xAAAA);
    }
};

TEST_F(RepeatedFigures, DrawingTheSameFiguresAgainLeavesThePictureAsItIs) {
    drawFigures();
    pc.floodFill(0, 10);  // adds the drawing colour only
    const auto picture = pc.framebuffer();
    drawFigures();
    EXPECT_EQ(pc.framebuffer(), picture);
}

TEST_F(RepeatedFigures, EveryWayOfCoveringTheViewDrawsThemAgain) {
    struct Case {
        std::string what;
        std::function<void(Machine&)> cover;
    };
    const Case cases[] = {
        {"clearing the rectangle", [](Machine& m) { m.clearViewRect(); }},
        {"a new rectangle", [](Machine& m) { m.setViewRect(1, 35, 395, 315, 0, 1); m.setWorldWindow(-100, -100, 100, 100); }},
        {"clearing the screen", [](Machine& m) { m.clearScreen(); }},
        {"text over the view",
         [](Machine& m) { for (int row = 3; row <= 22; ++row) m.printAt(row, 1, std::string(50, ' ')); }},
        {"a new mode", [](Machine& m) {
             m.selectGraphicsMode(9);
             m.setViewRect(1, 35, 395, 315, 0, 1);
             m.setWorldWindow(-100, -100, 100, 100);
         }},
    };
    for (const Case& c : cases) {
        pc.clearViewRect();
        drawFigures();
        const auto picture = inside();
        c.cover(pc);
        drawFigures();
        EXPECT_EQ(inside(), picture) << c.what;
    }
}

TEST_F(RepeatedFigures, AFigureRememberedBeforeACoverIsDrawnAfterIt) {
    // Before and after the memory has wrapped round: the figure drawn before
    // the clear must not be taken for one drawn after it.
    for (int before : {0, 40}) {
        pc.clearViewRect();
        for (int i = 0; i < before; ++i) pc.drawCircle(-80 + 4 * i, 50, 2);
        pc.drawCircle(0, 0, 50);
        pc.clearViewRect();
        pc.drawCircle(-80, -80, 2);
        const int small = test::litPixels(pc);
        pc.drawCircle(0, 0, 50);
        EXPECT_GT(test::litPixels(pc), small + 400) << "the circle after the clear, " << before << " figures before";
    }
}

TEST_F(RepeatedFigures, ALoadedPictureDrawsThemAgain) {
    drawFigures();
    const auto picture = pc.framebuffer();
    pc.clearViewRect();
    pc.savePicture("BLANK.PIC");
    drawFigures();
    pc.loadPicture("BLANK.PIC");
    drawFigures();
    EXPECT_EQ(pc.framebuffer(), picture);
}

TEST(FigureCache, AFigureMetAtEveryStepStaysKnownWhileOthersComeAndGo) {
    FigureCache cache;
    const FigureCache::Figure orbit{2, 100, 100, 80, 60, 0, 0, 0};
    EXPECT_FALSE(cache.drawnAlready(orbit));
    // Steps that each draw new planets at new places and meet the orbit again.
    for (int step = 0; step < 10; ++step) {
        for (int planet = 0; planet < 9; ++planet)
            EXPECT_FALSE(cache.drawnAlready({2, double(step), double(planet), 2, 2, 0, 0, 0}));
        EXPECT_TRUE(cache.drawnAlready(orbit)) << "step " << step;
    }
    // The planets of long ago are forgotten: there is room for only so many.
    EXPECT_FALSE(cache.drawnAlready({2, 0, 0, 2, 2, 0, 0, 0}));
    cache.covered();
    EXPECT_FALSE(cache.drawnAlready(orbit)) << "covered pixels forget every figure";
}

}  // namespace
}  // namespace orr
