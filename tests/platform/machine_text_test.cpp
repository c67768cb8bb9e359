// The text grid: cursor, colours, wrapping, the function-key line, and text
// written on the graphics screens.
#include <bit>

#include "platform/font.h"
#include "platform_test_support.h"

namespace orr {
namespace {

using test::rowText;

// Each test starts on a freshly selected text screen; the graphics tests then switch modes
// themselves.
struct TextScreen : ::testing::Test {
    test::RecordingMachine t;
    Machine& pc = *t.pc;
    void SetUp() override { pc.selectTextMode(); }

    void labelAll() {
        // Each label is six characters wide, blanks included, which fills a key's field. Shorter
        // ones are padded.
        const char* labels[] = {" HELP ", " DATE ", " DATA ", " NEXT ", " SOLAR", " GEO  ", "JMOONS", " STARS", "REDRAW", " QUIT "};
        // Keys are numbered from 1 and the array from 0.
        for (int k = 1; k <= 10; ++k) pc.setKeyLabel(k, labels[k - 1]);
    }
};

// Ten fields of 8 columns make up the row: a number, six label characters and a blank. Key 10
// starts at column 73 and needs two digits, so its label is cut to five characters, columns 75 to
// 79, and column 80 remains the blank.
constexpr const char* legendText =
    "1 HELP  2 DATE  3 DATA  4 NEXT  5 SOLAR 6 GEO   7JMOONS 8 STARS 9REDRAW 10 QUIT ";

TEST_F(TextScreen, PrintWritesAtTheCursorInTheCurrentColours) {
    pc.setColour(14, 1);
    pc.printAt(3, 17, "PLANETS");
    EXPECT_EQ(rowText(pc.state(), 3).substr(16, 7), "PLANETS");
    EXPECT_EQ(pc.cell(3, 17).fg, 14);
    EXPECT_EQ(pc.cell(3, 17).bg, 1);
    EXPECT_FALSE(pc.cell(3, 17).blink);
    EXPECT_EQ(pc.cursorRow(), 3);
    // Seven letters from column 17 fill columns 17 to 23, which leaves the cursor on 24.
    EXPECT_EQ(pc.cursorColumn(), 24);
    EXPECT_EQ(pc.cell(3, 16).ch, ' ');
    EXPECT_EQ(pc.cell(3, 16).bg, 0);

    // 30 is 14 plus 16: the 16 turns blinking on and the cell stores 14 as its foreground, with
    // the blink kept apart.
    pc.setColour(30, 1);  // blinking yellow
    pc.print("P");
    EXPECT_EQ(pc.cell(3, 24).fg, 14);
    EXPECT_TRUE(pc.cell(3, 24).blink);
}

TEST_F(TextScreen, PrintWrapsAtColumn80AndNeverScrolls) {
    pc.printAt(1, 79, "abc");
    EXPECT_EQ(pc.cell(1, 79).ch, 'a');
    EXPECT_EQ(pc.cell(1, 80).ch, 'b');
    EXPECT_EQ(pc.cell(2, 1).ch, 'c');
    // x and y fill columns 79 and 80 of the last row, and z has nowhere to go.
    pc.printAt(25, 79, "xyz");
    EXPECT_EQ(pc.cell(25, 80).ch, 'y');
    EXPECT_EQ(pc.cell(1, 1).ch, ' ') << "the last character must be dropped, not scrolled in";
    EXPECT_EQ(rowText(pc.state(), 1).substr(78), "ab");
    // The cursor stays on row 25 after the drop, so later text cannot start again at the top.
    EXPECT_EQ(pc.cursorRow(), 25);
    pc.print("more");  // past the end: dropped
    EXPECT_EQ(pc.cell(1, 1).ch, ' ');
}

TEST_F(TextScreen, ClearScreenBlanksInTheBackgroundAndHomes) {
    pc.printAt(10, 10, "text");
    // The colour is changed after printing, so the check covers cells written with background 0 as
    // well as untouched ones.
    pc.setColour(7, 1);
    pc.clearScreen();
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(pc.cell(row, column).ch, ' ');
            ASSERT_EQ(pc.cell(row, column).bg, 1);
        }
    EXPECT_EQ(pc.cursorRow(), 1);
    EXPECT_EQ(pc.cursorColumn(), 1);
}

TEST_F(TextScreen, LocateKeepsTheCursorOnTheScreen) {
    // Positions outside the grid are moved to the nearest edge and raise no error: 0 becomes 1,
    // and 99 becomes 25 or 80.
    pc.locate(0, 0);
    EXPECT_EQ(pc.cursorRow(), 1);
    EXPECT_EQ(pc.cursorColumn(), 1);
    pc.locate(99, 99);
    EXPECT_EQ(pc.cursorRow(), 25);
    EXPECT_EQ(pc.cursorColumn(), 80);
    EXPECT_EQ(pc.cell(0, 5).ch, ' ');  // outside the grid reads as a blank
    EXPECT_EQ(pc.cell(26, 81).ch, ' ');
}

TEST_F(TextScreen, KeyLineLayoutAndColours) {
    labelAll();
    pc.showKeyLine(true);
    EXPECT_TRUE(pc.keyLineShown());
    EXPECT_EQ(rowText(pc.state(), 25), legendText);
    EXPECT_EQ(pc.cell(25, 1).fg, 7);  // key number 7 on 0
    EXPECT_EQ(pc.cell(25, 1).bg, 0);
    EXPECT_EQ(pc.cell(25, 2).fg, 0);  // label reversed: 0 on 7
    EXPECT_EQ(pc.cell(25, 2).bg, 7);
    EXPECT_EQ(pc.cell(25, 8).bg, 0);  // the blank after it
    EXPECT_EQ(pc.cell(25, 73).ch, '1');
    EXPECT_EQ(pc.cell(25, 79).ch, 'T');
    EXPECT_EQ(pc.cell(25, 79).bg, 7);
    EXPECT_EQ(pc.cell(25, 76).bg, 7);
    // The label of key 10 stops at column 79, so its last blank has the plain background and not
    // the reversed one.
    EXPECT_EQ(pc.cell(25, 80).bg, 0);

    pc.printAt(25, 1, "over");  // row 25 belongs to the key line
    // Clearing the screen must spare row 25 too while the key line is shown.
    pc.clearScreen();
    EXPECT_EQ(rowText(pc.state(), 25), legendText);
    pc.setKeyLabel(1, "XY");
    // A new label is redrawn at once and padded to the full field, so no letter of HELP is left
    // behind XY.
    EXPECT_EQ(rowText(pc.state(), 25).substr(0, 8), "1XY     ");

    // Hiding the line blanks row 25 in the current background, here 1, and gives the row back to
    // ordinary printing.
    pc.setColour(7, 1);
    pc.showKeyLine(false);
    EXPECT_EQ(rowText(pc.state(), 25), std::string(80, ' '));
    EXPECT_EQ(pc.cell(25, 2).bg, 1);
    pc.printAt(25, 1, "now");
    EXPECT_EQ(pc.cell(25, 1).ch, 'n');
}

TEST_F(TextScreen, GraphicsTextUsesTheModesCellAndColour) {
    // lines is the glyph height asked of the font, and ink the colour text gets in that mode. Code
    // 3 has cells 9 pixels wide although a glyph row holds only 8 bits.
    struct Case { double code; int cellW, cellH, ink, lines; };
    const Case cases[] = {{2, 8, 8, 1, 8}, {3, 9, 14, 1, 14}, {8, 8, 8, 15, 8}, {9, 8, 14, 15, 14}, {10, 8, 14, 3, 14}};
    for (const Case& c : cases) {
        pc.selectGraphicsMode(c.code);
        pc.setColour(14, 1);  // text colours do not apply on a graphics screen
        pc.printAt(2, 3, "A");
        EXPECT_EQ(pc.cell(2, 3).ch, 'A');
        EXPECT_EQ(pc.cell(2, 3).fg, c.ink);
        EXPECT_EQ(pc.cell(2, 3).bg, 0);
        EXPECT_EQ(pc.cellWidth(), c.cellW);
        const auto glyph = glyphRows(c.lines, 'A');
        // Row 2, column 3 has two cells to its left and one above it. For code 3 that puts its
        // corner at x 18, y 14.
        const int left = 2 * c.cellW, top = c.cellH;
        for (int gy = 0; gy < c.cellH; ++gy)
            for (int gx = 0; gx < c.cellW; ++gx) {
                // Bit 7 is the leftmost pixel, so gx 0 shifts by 7. The gx < 8 test keeps the
                // shift from going negative and expects the ninth column to be dark for this
                // letter.
                const bool lit = gx < 8 && ((glyph[static_cast<std::size_t>(gy)] >> (7 - gx)) & 1);
                ASSERT_EQ(pc.pixel(left + gx, top + gy), lit ? c.ink : 0) << c.code << " at " << gx << "," << gy;
            }
        // The loop above looks only inside the cell. Comparing the set bits of the glyph with all
        // lit pixels of the screen also catches anything drawn outside it.
        int bits = 0;
        for (std::uint8_t row : glyph) bits += std::popcount(row);
        EXPECT_EQ(test::litPixels(pc), bits) << "only the cell's glyph is lit";
    }
}

TEST_F(TextScreen, GraphicsTextOverwritesTheWholeCell) {
    pc.selectGraphicsMode(9);
    pc.setViewRect(0, 0, 639, 349, 15, 15);  // everything lit
    // A blank has no lit pixels of its own, so the cell goes dark only if printing writes the
    // background too.
    pc.printAt(1, 1, " ");
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(pc.pixel(x, y), 0);
    // x 8 is the first pixel of the next cell, which must stay lit.
    EXPECT_EQ(pc.pixel(8, 0), 15);
}

TEST_F(TextScreen, NinthColumnOfHerculesCellsRunsOnForLineCharacters) {
    pc.selectGraphicsMode(3);
    pc.printAt(1, 1, "\xCD");  // double horizontal line
    pc.printAt(2, 1, "_");
    int ninthLine = 0, ninthUnderscore = 0;
    for (int y = 0; y < 14; ++y) {
        // Lit pixels have the value 1 in this mode, so the sum counts them. x 8 is the ninth
        // column of the first cell, and adding 14 to y gives the cell below.
        ninthLine += pc.pixel(8, y);
        ninthUnderscore += pc.pixel(8, 14 + y);
    }
    EXPECT_GT(ninthLine, 0);
    EXPECT_EQ(ninthUnderscore, 0);
}

TEST_F(TextScreen, KeyLineOnAGraphicsScreen) {
    labelAll();
    pc.showKeyLine(true);
    pc.selectGraphicsMode(9);  // selecting the mode keeps the shown key line
    EXPECT_EQ(rowText(pc.state(), 25), legendText);
    // Labels are reversed here as in text mode, but with this mode's ink of 15 as the background.
    EXPECT_EQ(pc.cell(25, 2).bg, 15);
    EXPECT_EQ(pc.cell(25, 2).fg, 0);
    // Key 1's label " HELP ": its blank cells are fully lit, key number cells dark behind the digit.
    const int top = 24 * 14;
    EXPECT_EQ(pc.pixel(8, top), 15);
    // This is the far corner of the second cell, x 15 and y 349, so the two checks span the blank
    // from corner to corner.
    EXPECT_EQ(pc.pixel(8 + 7, top + 13), 15);
    EXPECT_EQ(pc.pixel(7, top), 0);
    pc.showKeyLine(false);
    for (int x = 0; x < 640; ++x) ASSERT_EQ(pc.pixel(x, top), 0);

    pc.selectGraphicsMode(3);  // Hercules: the last cell row is clipped at 348
    pc.showKeyLine(true);
    // Row 25 covers y 336 to 349, but the screen ends at 347. Cells are 9 wide, so x 9 is the
    // first pixel of the label.
    EXPECT_EQ(pc.pixel(9, 347), 1);
    EXPECT_EQ(pc.pixel(9, 348), 0);
}

TEST_F(TextScreen, AnUnknownGraphicsCodeRaisesIllegalFunctionCall) {
    pc.printAt(1, 1, "kept");
    // Code 4 raises error 5 and leaves both the mode and the text on the screen alone.
    pc.selectGraphicsMode(4);
    EXPECT_EQ(t.raised, (std::vector<int>{5}));
    EXPECT_EQ(pc.displayMode(), 0);
    EXPECT_EQ(pc.cell(1, 1).ch, 'k');
    pc.selectGraphicsMode(10);
    // The code passed in and the mode number reported are different scales: code 10 is mode 5.
    EXPECT_EQ(pc.displayMode(), 5);
    EXPECT_EQ(pc.width(), 640);
    EXPECT_EQ(pc.height(), 350);
    EXPECT_EQ(pc.cell(1, 1).ch, ' ') << "selecting a mode clears";
    pc.selectTextMode();
    // Text mode has no pixels, so the width is zero and the framebuffer is empty.
    EXPECT_EQ(pc.width(), 0);
    EXPECT_TRUE(pc.framebuffer().empty());
}

TEST_F(TextScreen, HerculesAndEgaMonoModesNeedAMonochromeMonitor) {
    struct Case { double code; bool monochrome; };
    // One machine goes through all the codes, so the flag must also switch back: 10 sets it and 4
    // clears it. Code 4 raises an error when selected as a mode, but not when only the monitor is
    // asked for.
    const Case cases[] = {{2, false}, {3, true}, {8, false}, {9, false}, {10, true}, {4, false}, {0, false}};
    for (const Case& c : cases) {
        pc.useMonitorOf(c.code);
        EXPECT_EQ(pc.state().monochrome, c.monochrome) << c.code;
        EXPECT_TRUE(t.raised.empty()) << c.code;
    }
}

}  // namespace
}  // namespace orr
