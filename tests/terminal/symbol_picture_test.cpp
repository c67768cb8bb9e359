// Graphics screens as symbols, checked against the display's own pixels:
// every colour keeps its ANSI colour, no cell shows a colour its pixels do
// not have, lit pixels are not lost; the program's text stays readable over
// the picture; the picture keeps 4:3 as far as the cells allow.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/cp437.h"
#include "platform/screenshot.h"
#include "platform/terminal/graphics_picture.h"
#include "platform/terminal/terminal_colours.h"
#include "view_display.h"

namespace orr {
namespace {

// Draws graphics screens into terminal cells and compares the cells with the pixels and text they
// came from. Displays are either filled with one colour or taken from the program after some keys;
// drawSymbols turns them into a TerminalFrame, and the helpers work out which colours or words
// each cell should show. The later tests repeat the mapping from the 640x350 screen to the area
// given by pictureArea, so they depend on its placement. Display cells count from 1, frame cells
// from 0.
constexpr TerminalSize standard{80, 25, 0, 0};

// The text cells keep their defaults, so the one pixel colour is all there is to draw.
DisplayState plainGraphics(int mode, int width, int height, std::uint8_t colour) {
    DisplayState display;
    display.mode = mode;
    display.width = width;
    display.height = height;
    display.pixels.assign(static_cast<std::size_t>(width * height), colour);
    return display;
}

TEST(SymbolPicture, EveryColourOfTheModeKeepsItsAnsiColour) {
    GraphicsPicture picture;
    TerminalFrame frame;
    // One picture and one frame serve all sixteen colours, so a cell left over from the colour
    // before would fail the check.
    for (std::uint8_t colour = 0; colour < 16; ++colour) {
        picture.drawSymbols(plainGraphics(4, 640, 350, colour), Phosphor::white, standard, frame);
        const std::uint8_t want = ansiOfTextColour(colour);
        for (const TerminalCell& cell : frame.cells) {
            // A plain colour can appear in three ways: as the paper of a blank, as ink and paper
            // alike under whatever symbol, or as the ink of a full block, which hides its paper.
            const bool shows = (cell.ch == U' ' && cell.bg == want) || (cell.fg == want && cell.bg == want) ||
                               (cell.ch == U'█' && cell.fg == want);
            ASSERT_TRUE(shows) << "colour " << int(colour) << " shown as U+" << std::hex << unsigned(cell.ch) << " "
                               << int(cell.fg) << "/" << int(cell.bg);
        }
    }
    // The monochrome modes light in the phosphor's colour.
    picture.drawSymbols(plainGraphics(1, 640, 200, 1), Phosphor::amber, standard, frame);
    EXPECT_TRUE(frame.at(10, 10).fg == 11 || frame.at(10, 10).bg == 11);
}

// The ANSI colours of the pixels under one terminal cell.
std::set<std::uint8_t> coloursUnder(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, int row,
                                    int column) {
    std::set<std::uint8_t> colours;
    for (int y = row * display.height / 25; y < (row + 1) * display.height / 25; ++y)
        for (int x = column * display.width / 80; x < (column + 1) * display.width / 80; ++x)
            colours.insert(ansi[display.pixel(x, y) & 15u]);
    return colours;
}

void checkAgainstPixels(DisplayState display, const char* what) {
    // The pixels alone: the text cells laid over the picture are tested apart.
    display.cells.fill(TextCell{});
    // An empty display would leave the colour set of a cell empty, and *under.begin() below needs
    // an element.
    ASSERT_GT(display.width, 0) << what;
    const auto ansi = ansiColoursOf(display.mode, Phosphor::white);
    GraphicsPicture picture;
    TerminalFrame frame;
    picture.drawSymbols(display, Phosphor::white, standard, frame);
    int litCells = 0, litShown = 0;
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 80; ++column) {
            const std::set<std::uint8_t> under = coloursUnder(display, ansi, row, column);
            const TerminalCell& cell = frame.at(row, column);
            std::set<std::uint8_t> shown;
            // A blank shows no ink and a full block no paper; other symbols count as showing both.
            if (cell.ch != U' ') shown.insert(cell.fg);
            if (cell.ch != U'█') shown.insert(cell.bg);
            const bool lit = under.size() > 1 || *under.begin() != ansi[0];
            // A cell has room for two colours. With three or more beneath it they cannot all be
            // shown, so the strict comparison is left out there.
            if (under.size() <= 2) {
                for (std::uint8_t c : shown)
                    EXPECT_TRUE(under.count(c)) << what << " row " << row << " column " << column << " shows "
                                                << int(c) << " over " << under.size() << " colours";
            }
            if (lit) {
                ++litCells;
                // A lit cell counts as lost when background is all it shows.
                if (shown.size() > 1 || *shown.begin() != ansi[0]) ++litShown;
            }
        }
    // Without a lit cell the percentage below would hold trivially, as 0 >= 0.
    EXPECT_GT(litCells, 0) << what;
    // Compared as products to stay in whole numbers: of 200 lit cells at least 180 must show
    // something.
    EXPECT_GE(litShown * 100, litCells * 90) << what << ": lit cells lost";
}

TEST(SymbolPicture, ViewsAgainstTheirPixels) {
    checkAgainstPixels(test::displayAfter("{F5}"), "solar system");
    checkAgainstPixels(test::displayAfter("{F7}"), "Jupiter's moons");
    checkAgainstPixels(test::displayAfter("{F6}"), "sky window");
    checkAgainstPixels(test::displayAfter("{F8}{ENTER}"), "star map");
    checkAgainstPixels(test::displayAfter("{F5}", '1'), "solar system, CGA");
    checkAgainstPixels(test::displayAfter("{F7}", '2'), "Jupiter's moons, Hercules");
}

// The printed runs of a text row, as UTF-8.
std::vector<std::string> runsOf(const DisplayState& display, int row) {
    std::vector<std::string> runs;
    std::string run;
    for (int column = 1; column <= 80; ++column) {
        const std::uint8_t ch = display.cell(row, column).ch;
        if (ch != 0 && ch != ' ') {
            appendUtf8(run, cp437ToUnicode(ch));
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    // A run that reaches column 80 meets no blank to end it, so it is added here.
    if (!run.empty()) runs.push_back(run);
    return runs;
}

std::string rowText(const TerminalFrame& frame, int row) {
    std::string text;
    for (int column = 0; column < frame.columns; ++column) appendUtf8(text, frame.at(row, column).ch);
    return text;
}

TEST(SymbolPicture, TheProgramsTextStaysReadableOverThePicture) {
    const DisplayState display = test::displayAfter("{F5}");
    for (const TerminalSize size : {standard, TerminalSize{82, 28, 0, 0}, TerminalSize{130, 40, 0, 0}}) {
        GraphicsPicture picture;
        TerminalFrame frame;
        picture.drawSymbols(display, Phosphor::white, size, frame);
        const CellArea area = pictureArea(size);
        // Text stands out from its paper (the key legend is dark on light).
        for (const TerminalCell& cell : frame.cells) {
            // The range runs from the block elements to the end of the Braille patterns; whatever
            // lies outside it is taken for text.
            const bool symbol = cell.ch >= 0x2580 && cell.ch <= 0x28FF;
            if (!symbol && cell.ch != U' ') {
                EXPECT_NE(cell.fg, cell.bg) << "U+" << std::hex << unsigned(cell.ch);
            }
        }
        for (int row = 1; row <= 25; ++row) {
            const int terminalRow = area.top + ((row - 1) * 14 + 7) * area.rows / 350;
            for (const std::string& run : runsOf(display, row))
                EXPECT_NE(rowText(frame, terminalRow).find(run), std::string::npos)
                    << size.columns << "x" << size.rows << " row " << row << ": " << run;
        }
    }
}

TEST(SymbolPicture, NoPieceOfAGlyphIsLeftAroundTheText) {
    // Text on a graphics screen is also in its pixels; wherever a printed
    // cell's pixels fall on the terminal, only text or blanks may stand.
    const DisplayState display = test::displayAfter("{F5}");
    for (const TerminalSize size : {standard, TerminalSize{82, 28, 0, 0}, TerminalSize{130, 40, 0, 0}}) {
        GraphicsPicture picture;
        TerminalFrame frame;
        picture.drawSymbols(display, Phosphor::white, size, frame);
        const CellArea area = pictureArea(size);
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column) {
                const std::uint8_t ch = display.cell(row, column).ch;
                // Blank text cells are passed over, since the picture may show through them.
                if (ch == 0 || ch == ' ') continue;
                const int top = area.top + (row - 1) * 14 * area.rows / 350;
                const int bottom = area.top + (row * 14 * area.rows + 349) / 350;
                const int left = area.left + (column - 1) * 8 * area.columns / 640;
                for (int y = top; y < bottom; ++y) {
                    const char32_t shown = frame.at(y, left).ch;
                    EXPECT_TRUE(shown < 0x2580 || shown > 0x28FF)
                        << size.columns << "x" << size.rows << " row " << y << " column " << left << " U+" << std::hex
                        << unsigned(shown);
                }
            }
    }
}

TEST(PictureArea, AsNearFourToThreeAsTheCellsAllow) {
    struct Case {
        // Columns and rows, then the width and height of one cell in pixels; zeros stand for an
        // unknown size and count as cells twice as tall as wide.
        TerminalSize size;
        CellArea area;
    };
    // For 200x50, 50 rows are as tall as 100 columns are wide, 4:3 of that is 133 columns, and
    // half of the 67 left over puts the left edge at 33. For 120x40 with 10x25 cells, the full
    // width is 1200 pixels, which wants 900 lines or 36 rows, leaving 2 above.
    const Case cases[] = {
        {{80, 25, 0, 0}, {0, 0, 80, 25}},         // too narrow for 4:3: the text grid wins
        {{200, 50, 0, 0}, {33, 0, 133, 50}},      // cells twice as tall as wide
        {{100, 60, 0, 0}, {0, 11, 100, 38}},      // limited by the width
        {{160, 50, 8, 8}, {40, 0, 80, 50}},       // square cells, never narrower than 80
        {{120, 40, 10, 25}, {0, 2, 120, 36}},     // tall cells: 40 rows would want 133 columns
    };
    for (const Case& c : cases) {
        const CellArea a = pictureArea(c.size);
        EXPECT_EQ(a.left, c.area.left) << c.size.columns << "x" << c.size.rows;
        EXPECT_EQ(a.top, c.area.top) << c.size.columns << "x" << c.size.rows;
        EXPECT_EQ(a.columns, c.area.columns) << c.size.columns << "x" << c.size.rows;
        EXPECT_EQ(a.rows, c.area.rows) << c.size.columns << "x" << c.size.rows;
    }
}

// A screenshot a person saves is 4:3 in square pixels, as the screen shows
// it, whatever the display mode's own pixels; the middle row of the picture
// is the display's middle row.
TEST(Screenshot, IsFourByThreeInSquarePixels) {
    for (const char mode : {'1', '2', '3', '4', '5'}) {
        const DisplayState display = test::displayAfter("{F5}", mode);
        test::TempDirectory dir;
        const auto path = saveScreenshot(display, Phosphor::white, dir.path());
        ASSERT_TRUE(path) << mode;
        std::ifstream in(*path, std::ios::binary);
        std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_GT(png.size(), 24u) << mode;
        const auto number = [&](std::size_t at) {
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(png[at + i]);
            return value;
        };
        const std::uint32_t width = number(16), height = number(20);  // IHDR
        EXPECT_EQ(width, 2u * static_cast<std::uint32_t>(display.width)) << mode;
        EXPECT_EQ(width * 3, height * 4) << mode << ": " << width << " x " << height;
    }
}

TEST(ImagePicture, SixelAndKittyTextForTheWholePicture) {
    const DisplayState display = test::displayAfter("{F5}");
    GraphicsPicture picture;
    TerminalFrame frame;
    const TerminalSize size{80, 25, 10, 20};
    const auto area = GraphicsPicture::imageAreaFor(size, PixelLimit{1000, 1000});
    ASSERT_TRUE(area);
    const std::string sixel = picture.drawImage(display, Phosphor::white, PixelProtocol::sixel, size, *area, frame);
    EXPECT_TRUE(sixel.starts_with("\x1b[1;1H\x1bP")) << sixel.substr(0, 20);
    EXPECT_TRUE(sixel.ends_with("\x1b\\"));
    const std::string kitty = picture.drawImage(display, Phosphor::white, PixelProtocol::kitty, size, *area, frame);
    EXPECT_NE(kitty.find("\x1b_G"), std::string::npos);
}

}  // namespace
}  // namespace orr
