// Rendering of the display and the glyph tables behind it.
#include <bit>

#include "platform/font.h"
#include "platform/render.h"
#include "platform_test_support.h"

namespace orr {
namespace {

struct Rendering : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;
    RenderedFrame frame;

    std::array<int, 3> rgb(int x, int y) const {
        const auto at = static_cast<std::size_t>(y * frame.width + x) * 4;
        return {frame.rgba[at], frame.rgba[at + 1], frame.rgba[at + 2]};
    }
};

TEST_F(Rendering, TextScreenIn9By16CellsWithTheTextPalette) {
    pc.selectTextMode();
    pc.setColour(14, 1);
    pc.printAt(1, 1, "\xDB");  // full block: every glyph pixel lit
    pc.setColour(7, 4);
    pc.printAt(2, 1, "\xC4-");  // a horizontal line runs into the ninth column, '-' does not
    renderDisplay(pc.state(), Phosphor::green, true, frame);
    EXPECT_EQ(frame.width, 720);
    EXPECT_EQ(frame.height, 400);
    EXPECT_NEAR(frame.pixelAspect, 4.0 * 400 / (3.0 * 720), 1e-12);
    EXPECT_EQ(rgb(0, 0), (std::array{0xFF, 0xFF, 0x55}));  // yellow
    EXPECT_EQ(rgb(8, 0), (std::array{0xFF, 0xFF, 0x55}));  // ninth column of DBh repeats
    EXPECT_EQ(rgb(9, 0), (std::array{0, 0, 0}));
    int lineRow = -1;
    for (int y = 16; y < 32 && lineRow < 0; ++y)
        if (rgb(0, y) == std::array{0xAA, 0xAA, 0xAA}) lineRow = y;
    ASSERT_GE(lineRow, 0);
    EXPECT_EQ(rgb(8, lineRow), (std::array{0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(rgb(9 + 8, lineRow), (std::array{0xAA, 0, 0})) << "the ninth column of '-' is background (red)";
}

TEST_F(Rendering, BlinkingCellsHideTheirGlyphWhileBlinkIsOff) {
    pc.selectTextMode();
    pc.setColour(30, 1);
    pc.printAt(1, 1, "\xDB");
    renderDisplay(pc.state(), Phosphor::white, false, frame);
    EXPECT_EQ(rgb(3, 5), (std::array{0, 0, 0xAA}));
    renderDisplay(pc.state(), Phosphor::white, true, frame);
    EXPECT_EQ(rgb(3, 5), (std::array{0xFF, 0xFF, 0x55}));
}

TEST_F(Rendering, GraphicsModesAtTheirSizeAndPalette) {
    struct Case { double code; int width, height; int colour; std::array<int, 3> shown; };
    const Case cases[] = {
        {2, 640, 200, 1, {0xFF, 0xB0, 0x00}},   // amber phosphor
        {3, 720, 348, 1, {0xFF, 0xB0, 0x00}},
        {8, 640, 200, 1, {0x00, 0x00, 0xAA}},   // colour 1 is blue
        {9, 640, 350, 6, {0xAA, 0x55, 0x00}},   // 6 is brown
        {10, 640, 350, 3, {0xFF, 0xB0, 0x00}},  // 3 is the bright level
    };
    for (const Case& c : cases) {
        pc.selectGraphicsMode(c.code);
        pc.setViewRect(5, 5, 6, 6, c.colour, 0);
        renderDisplay(pc.state(), Phosphor::amber, true, frame);
        EXPECT_EQ(frame.width, c.width);
        EXPECT_EQ(frame.height, c.height);
        EXPECT_NEAR(frame.pixelAspect, 4.0 * c.height / (3.0 * c.width), 1e-12);
        EXPECT_EQ(rgb(5, 5), c.shown) << c.code;
        EXPECT_EQ(rgb(0, 0), (std::array{0, 0, 0})) << c.code;
    }
    pc.setViewRect(5, 5, 6, 6, 1, 0);  // mode 5's normal level is dimmer than 2 and 3
    renderDisplay(pc.state(), Phosphor::amber, true, frame);
    EXPECT_LT(rgb(5, 5)[0], 0xFF);
    EXPECT_GT(rgb(5, 5)[0], 0);
}

TEST(Font, EveryVisibleCharacterHasAGlyphAtEveryHeight) {
    for (int lines : {8, 14, 16})
        for (int ch = 0; ch < 256; ++ch) {
            const auto rows = glyphRows(lines, static_cast<unsigned char>(ch));
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(lines));
            int bits = 0;
            for (std::uint8_t r : rows) bits += std::popcount(r);
            const bool blank = ch == 0 || ch == ' ' || ch == 0xFF;
            EXPECT_EQ(bits == 0, blank) << "glyph " << ch << " at " << lines << " lines";
        }
}

TEST(Font, InfinityAndTheLineCharactersLookRight) {
    for (int lines : {8, 14, 16}) {
        const auto inf = glyphRows(lines, 0xEC);
        int bits = 0;
        for (std::uint8_t r : inf) bits += std::popcount(r);
        EXPECT_GE(bits, 8) << lines;
        const auto line = glyphRows(lines, 0xCD);  // double horizontal line: two full rows
        EXPECT_EQ(std::count(line.begin(), line.end(), 0xFF), 2) << lines;
    }
    EXPECT_TRUE(extendsNinthColumn(0xC0));
    EXPECT_TRUE(extendsNinthColumn(0xDF));
    EXPECT_FALSE(extendsNinthColumn(0xBF));
    EXPECT_FALSE(extendsNinthColumn(0xE0));
}

}  // namespace
}  // namespace orr
