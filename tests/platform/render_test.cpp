// Rendering of the display and the glyph tables behind it.
#include <algorithm>
#include <bit>

#include "platform/font.h"
#include "platform/render.h"
#include "platform_test_support.h"

namespace orr {
namespace {

// Draws known screens on a machine, renders its display state to RGBA pixels and checks colours,
// sizes and which pixels differ between two renderings. Drawing changes only the machine; the
// frame shows it after the next renderDisplay, so each rgb check speaks of the latest rendering.
// Cursor, blink phase and monochrome text are asked for through render options, some of them
// together with a flag set on a copy of the state. The font tests at the end read the glyph tables
// without a machine.
struct Rendering : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;
    RenderedFrame frame;

    std::array<int, 3> rgb(int x, int y) const {
        // Four bytes a pixel, row after row; the fourth, alpha, is left out of the comparison.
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
    // The picture fills a 4:3 screen, so a pixel is 4/720 wide and 3/400 high, a ratio of about
    // 0.74.
    EXPECT_NEAR(frame.pixelAspect, 4.0 * 400 / (3.0 * 720), 1e-12);
    EXPECT_EQ(rgb(0, 0), (std::array{0xFF, 0xFF, 0x55}));  // yellow
    EXPECT_EQ(rgb(8, 0), (std::array{0xFF, 0xFF, 0x55}));  // ninth column of DBh repeats
    EXPECT_EQ(rgb(9, 0), (std::array{0, 0, 0}));
    int lineRow = -1;
    for (int y = 16; y < 32 && lineRow < 0; ++y)
        if (rgb(0, y) == std::array{0xAA, 0xAA, 0xAA}) lineRow = y;
    ASSERT_GE(lineRow, 0);
    // x = 8 is the ninth pixel of the first cell; the '-' cell starts at 9, so its ninth is 17.
    EXPECT_EQ(rgb(8, lineRow), (std::array{0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(rgb(9 + 8, lineRow), (std::array{0xAA, 0, 0})) << "the ninth column of '-' is background (red)";
}

TEST_F(Rendering, BlinkingCellsHideTheirGlyphWhileBlinkIsOff) {
    pc.selectTextMode();
    // 30 is 16 + 14: yellow with blinking added. In the off phase only the blue background is
    // left.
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
        // A tiny filled rectangle serves as a colour sample at (5, 5), while (0, 0) stays outside
        // it and shows colour 0.
        pc.setViewRect(5, 5, 6, 6, c.colour, 0);
        renderDisplay(pc.state(), Phosphor::amber, true, frame);
        EXPECT_EQ(frame.width, c.width);
        EXPECT_EQ(frame.height, c.height);
        EXPECT_NEAR(frame.pixelAspect, 4.0 * c.height / (3.0 * c.width), 1e-12);
        EXPECT_EQ(rgb(5, 5), c.shown) << c.code;
        EXPECT_EQ(rgb(0, 0), (std::array{0, 0, 0})) << c.code;
    }
    // Relies on the loop having ended in mode code 10; another last case would make this check a
    // different palette.
    pc.setViewRect(5, 5, 6, 6, 1, 0);  // mode 5's normal level is dimmer than 2 and 3
    renderDisplay(pc.state(), Phosphor::amber, true, frame);
    EXPECT_LT(rgb(5, 5)[0], 0xFF);
    EXPECT_GT(rgb(5, 5)[0], 0);
}

// ---- what front ends show on top: the cursor, a monochrome monitor's text ----

// The display with the program waiting for a typed line at row 3, column 5.
DisplayState typingAt(Machine& pc) {
    pc.locate(3, 5);
    // A copy, so lineEntry is set for the caller's display only and pc.state() still says that no
    // line is being typed.
    DisplayState display = pc.state();
    display.lineEntry = true;
    return display;
}

RenderOptions withCursor(bool blinkOn) {
    RenderOptions options;
    options.showCursor = true;
    options.cursorBlinkOn = blinkOn;
    return options;
}

// The pixel rows of a cell where anything differs between two renderings.
std::vector<int> differingRows(const RenderedFrame& a, const RenderedFrame& b, int left, int top, int width, int height) {
    // Both frames must have the same width, because one offset serves both. A row is listed once,
    // at its first differing pixel, counted from the top of the cell.
    std::vector<int> rows;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const auto at = static_cast<std::size_t>(y * a.width + x) * 4;
            if (!std::equal(a.rgba.begin() + static_cast<std::ptrdiff_t>(at), a.rgba.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                            b.rgba.begin() + static_cast<std::ptrdiff_t>(at))) {
                rows.push_back(y - top);
                break;
            }
        }
    return rows;
}

TEST_F(Rendering, TheCursorIsTheFontCellsUnderlineWhileALineIsTyped) {
    struct Case { const char* what; double code; int cellWidth, cellHeight; std::vector<int> lines; };
    // A code of -1 stands for the text screen. The 14-line and 16-line cells keep one free line
    // below the cursor; the 8-line cell has none to spare, so there it takes the last two.
    const Case cases[] = {
        {"text screen, 16-line cell", -1, 9, 16, {13, 14}},
        {"CGA, 8-line cell", 2, 8, 8, {6, 7}},
        {"Hercules, 9 x 14 cell", 3, 9, 14, {11, 12}},
        {"EGA, 8 x 14 cell", 9, 8, 14, {11, 12}},
    };
    for (const Case& c : cases) {
        if (c.code < 0) pc.selectTextMode();
        else pc.selectGraphicsMode(c.code);
        const DisplayState display = typingAt(pc);
        // Row 3, column 5 counts from one, so four cells lie to the left and two above: (36, 28)
        // in the 9 x 14 cell.
        const int left = 4 * c.cellWidth, top = 2 * c.cellHeight;
        RenderedFrame plain, on, off, notTyping;
        renderDisplay(display, RenderOptions{}, plain);
        renderDisplay(display, withCursor(true), on);
        renderDisplay(display, withCursor(false), off);
        // The cursor is asked for here too, but this state has no line entry, so nothing may
        // appear.
        renderDisplay(pc.state(), withCursor(true), notTyping);
        EXPECT_EQ(differingRows(plain, on, left, top, c.cellWidth, c.cellHeight), c.lines) << c.what;
        EXPECT_EQ(plain.rgba, off.rgba) << c.what << ": the cursor's off phase";
        EXPECT_EQ(plain.rgba, notTyping.rgba) << c.what << ": no cursor while no line is typed";
        // The last pixel of the cursor's upper line, for the text screen x = 36 + 8 and y = 32 +
        // 13. It must be lit, or the cursor would stop short of the ninth column.
        const auto at = static_cast<std::size_t>((top + c.lines.front()) * on.width + left + c.cellWidth - 1) * 4;
        EXPECT_NE(on.rgba[at] + on.rgba[at + 1] + on.rgba[at + 2], 0) << c.what << ": the cursor spans the cell";
    }
}

TEST_F(Rendering, AMonochromeMonitorShowsTheTextScreenInItsPhosphor) {
    pc.selectTextMode();
    struct Case { const char* what; int fg, bg; std::array<int, 3> ink, paper; };
    // Normal intensity is 67 percent of the phosphor in whole numbers: 255 gives 170 and 176 gives
    // 117.
    const std::array<int, 3> bright{0xFF, 0xB0, 0x00}, normal{0xFF * 67 / 100, 0xB0 * 67 / 100, 0}, dark{0, 0, 0};
    // A coloured background turns dark and the foreground alone decides between normal and bright.
    // Black on white is the one pair here with lit paper; black on any dark background vanishes.
    const Case cases[] = {
        {"white on blue: normal", 7, 1, normal, dark},
        {"yellow on blue: bright", 14, 1, bright, dark},
        {"bright white on black: bright", 15, 0, bright, dark},
        {"black on white: reverse", 0, 7, dark, normal},
        {"black on black: nothing", 0, 0, dark, dark},
        {"black on blue: nothing", 0, 1, dark, dark},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        pc.setColour(cases[i].fg, cases[i].bg);
        // The block shows the ink in column 1 and the blank shows the paper in column 2, one case
        // to a row.
        pc.printAt(static_cast<int>(i) + 1, 1, "\xDB ");  // a full block, then a blank
    }
    DisplayState display = pc.state();
    // The state's flag and the option are both needed for phosphor text. The two renderings at the
    // end each lack one of them and must come out alike, in the text palette.
    display.monochrome = true;
    RenderOptions mono;
    mono.phosphor = Phosphor::amber;
    mono.monochromeText = true;
    renderDisplay(display, mono, frame);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const int y = static_cast<int>(i) * textCellHeight + 8;
        EXPECT_EQ(rgb(4, y), cases[i].ink) << cases[i].what;
        EXPECT_EQ(rgb(textCellWidth + 4, y), cases[i].paper) << cases[i].what;
    }
    RenderedFrame colour, screenDump;
    renderDisplay(pc.state(), mono, colour);  // a colour monitor
    renderDisplay(display, Phosphor::amber, true, screenDump);  // the screen dump's picture
    EXPECT_EQ(colour.rgba, screenDump.rgba);
    EXPECT_EQ(colour.width, 720);
    // Pixel (4, 8) lies in the first case's block, whose colour 7 is grey here rather than amber.
    const auto at = static_cast<std::size_t>(8 * colour.width + 4) * 4;
    EXPECT_EQ((std::array<int, 3>{colour.rgba[at], colour.rgba[at + 1], colour.rgba[at + 2]}), (std::array{0xAA, 0xAA, 0xAA}));
}

TEST_F(Rendering, ABlinkEdgeDrawsAgainOnlyWhatBlinks) {
    struct Case { const char* what; double code; bool blinkingText; };
    const Case cases[] = {{"text screen", -1, true}, {"graphics screen", 9, false}};
    for (const Case& c : cases) {
        if (c.code < 0) pc.selectTextMode();
        else pc.selectGraphicsMode(c.code);
        pc.setColour(c.blinkingText ? 30 : 7, 1);
        pc.printAt(10, 20, "BLINK");
        pc.setColour(7, 0);
        pc.printAt(12, 1, "STEADY");
        const DisplayState display = typingAt(pc);
        RenderOptions before = withCursor(true), after = withCursor(false);
        // Cursor and text change phase together, so both kinds of cell have to be drawn again.
        after.textBlinkOn = false;
        EXPECT_TRUE(displayBlinks(display, after)) << c.what;
        // Without a typed line there is no cursor to blink, which leaves the word as the only
        // possible reason.
        EXPECT_EQ(displayBlinks(pc.state(), RenderOptions{}), c.blinkingText) << c.what;
        RenderedFrame partial, whole;
        renderDisplay(display, before, partial);
        // The partial frame must already hold this same display in the earlier phase, since only
        // the blinking cells are replaced. Comparing it with a full rendering shows whether any
        // changed pixel was missed.
        const PixelRect drawn = renderBlinkingCells(display, after, partial);
        renderDisplay(display, after, whole);
        EXPECT_EQ(partial.rgba, whole.rgba) << c.what;
        const int cellWidth = c.code < 0 ? textCellWidth : 8, cellHeight = c.code < 0 ? textCellHeight : 14;
        // The cursor's cell (row 3, column 5) and, on the text screen, the blinking word.
        const PixelRect cursorCell{4 * cellWidth, 2 * cellHeight, cellWidth, cellHeight};
        const PixelRect word{19 * cellWidth, 9 * cellHeight, 5 * cellWidth, cellHeight};
        // One rectangle has to cover both places. On the text screen the cursor's cell starts at
        // (36, 32) and the word ends at (216, 160), so it is 180 by 128.
        EXPECT_EQ(drawn, c.blinkingText ? united(cursorCell, word) : cursorCell) << c.what;
    }
}

TEST(Font, EveryVisibleCharacterHasAGlyphAtEveryHeight) {
    for (int lines : {8, 14, 16})
        for (int ch = 0; ch < 256; ++ch) {
            const auto rows = glyphRows(lines, static_cast<unsigned char>(ch));
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(lines));
            int bits = 0;
            for (std::uint8_t r : rows) bits += std::popcount(r);
            const bool blank = ch == 0 || ch == ' ' || ch == 0xFF;
            // Works both ways: the three blanks must have no lit bit, and every other character
            // must have at least one.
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
        // 0xFF is a row with all eight pixels lit, so that neighbouring cells join into an
        // unbroken line.
        EXPECT_EQ(std::count(line.begin(), line.end(), 0xFF), 2) << lines;
    }
    // The characters C0h to DFh extend; both ends of the range and the neighbours just outside it
    // are tried.
    EXPECT_TRUE(extendsNinthColumn(0xC0));
    EXPECT_TRUE(extendsNinthColumn(0xDF));
    EXPECT_FALSE(extendsNinthColumn(0xBF));
    EXPECT_FALSE(extendsNinthColumn(0xE0));
}

}  // namespace
}  // namespace orr
