// Screen dumps: the text, JSON and PNG files of known screens, read back and
// decoded; the PNG codec on its own; and files left whole.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/png_builtin.h"
#include "platform/png_writer.h"
#include "platform/render.h"
#include "platform/shot.h"
#include "support/test_machine.h"

namespace orr {
namespace {

// Turns known machine screens into text, JSON and PNG and reads the results back to compare them
// with the state they came from. The text screen tests share drawKnownTextScreen, and their
// expected rows, columns and colour digits repeat what it draws, so a change there has to be
// carried into them. The codec tests put plain pixel arrays through two encoders and check both
// with the same decoder, so each must write files that decodePng accepts.
std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The Unicode characters of a UTF-8 line.
std::u32string decodeUtf8(std::string_view text) {
    // Expects well-formed UTF-8 and does not check it. It is here because the dumps promise 80
    // characters a row, while a box character takes three bytes.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. For E2 95 94 that is 2, then 0x95, then 0x2554, the corner ╔.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition keeps a sequence cut off at the end of the text from being read
        // past it.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // The newline after the last row does not produce an extra empty line, so 25 ended rows give
    // 25 entries.
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// A known text screen: a title in yellow on blue, a box corner and a degree
// sign, a blinking word, the key line, the cursor left at row 7 column 9.
void drawKnownTextScreen(Machine& pc) {
    pc.selectTextMode();
    pc.setColour(14, 1);
    pc.printAt(1, 1, "TITLE");
    pc.setColour(7, 0);
    // Code page 437 bytes, which the dump has to turn into ╔═╗ and the degree sign.
    pc.printAt(2, 1, "\xC9\xCD\xBB 12\xF8");
    // 16 adds blinking to bright white. Column 80 below tests the last cell of a row.
    pc.setColour(16 + 15, 4);
    pc.printAt(3, 80, "B");
    pc.setColour(7, 0);
    for (int key = 1; key <= 10; ++key) pc.setKeyLabel(key, "LABEL ");
    pc.showKeyLine(true);
    // Comes after all the printing, so that no later output can move the cursor from where the
    // JSON test expects it.
    pc.locate(7, 9);
    pc.beep();
}

TEST(ScreenShot, TextDumpIs25LinesOf80Characters) {
    test::TestMachine m;
    drawKnownTextScreen(*m.pc);
    const std::vector<std::string> rows = lines(screenText(m.pc->state()));
    ASSERT_EQ(rows.size(), 25u);
    for (const std::string& row : rows) EXPECT_EQ(decodeUtf8(row).size(), 80u) << row;
    EXPECT_EQ(rows[0].substr(0, 6), "TITLE ");
    EXPECT_EQ(decodeUtf8(rows[1]).substr(0, 7), U"╔═╗ 12°");
    EXPECT_EQ(decodeUtf8(rows[2]).back(), U'B');
    EXPECT_EQ(screenText(m.pc->state()).back(), '\n');
}

TEST(ScreenShot, JsonHoldsCellsLegendCursorAndBeeps) {
    test::TestMachine m;
    drawKnownTextScreen(*m.pc);
    const auto shot = nlohmann::json::parse(screenJson(m.pc->state()));
    EXPECT_EQ(shot["mode"], 0);
    for (const char* name : {"text", "fg", "bg", "blink"}) {
        ASSERT_EQ(shot[name].size(), 25u) << name;
        for (const auto& row : shot[name]) EXPECT_EQ(decodeUtf8(row.get<std::string>()).size(), 80u) << name;
    }
    EXPECT_EQ(shot["text"][0].get<std::string>().substr(0, 5), "TITLE");
    // Colours are one hex digit a cell: five times e for yellow 14, then 7 for the untouched cell
    // after the title.
    EXPECT_EQ(shot["fg"][0].get<std::string>().substr(0, 6), "eeeee7");
    EXPECT_EQ(shot["bg"][0].get<std::string>().substr(0, 6), "111110");
    // Index 79 is column 80. Colour 31 is split up: the digit f holds the 15, and the blinking
    // goes to its own rows.
    EXPECT_EQ(shot["fg"][2].get<std::string>()[79], 'f');
    EXPECT_EQ(shot["bg"][2].get<std::string>()[79], '4');
    EXPECT_EQ(shot["blink"][2].get<std::string>(), std::string(79, '0') + "1");
    EXPECT_EQ(shot["legend"], true);
    EXPECT_EQ(shot["cursor"], nlohmann::json::array({7, 9}));
    EXPECT_EQ(shot["beeps"], 1);
}

TEST(ScreenShot, WritesThreeWholeFilesAndNothingElse) {
    test::TestMachine m;
    drawKnownTextScreen(*m.pc);
    // Neither folder exists yet, so writeShot has to create both levels.
    const auto dir = m.dir.path() / "new" / "shots";
    writeShot(m.pc->state(), dir, "menu");
    writeShot(m.pc->state(), dir, "menu");  // replacing leaves no temporaries either
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"menu.json", "menu.png", "menu.txt"}));
    EXPECT_EQ(slurp(dir / "menu.txt"), screenText(m.pc->state()));
    EXPECT_EQ(slurp(dir / "menu.json"), screenJson(m.pc->state()));
}

TEST(ScreenShot, PngIsTheTextScreenAtNativeSize) {
    test::TestMachine m;
    drawKnownTextScreen(*m.pc);
    const auto png = decodePng(screenPng(m.pc->state()));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 720);
    EXPECT_EQ(png->height, 400);
    // 720 x 400 shown as 4:3: pixels 27 across for 20 up per unit.
    EXPECT_EQ(png->density, (PixelDensity{27, 20}));
    // The blue background of the title's first cell, the black of an empty one.
    const auto at = [&](int x, int y) { return &png->rgba[(static_cast<std::size_t>(y) * 720 + x) * 4]; };
    const std::uint8_t* title = at(0, 0);
    // Holds only while the T leaves its corner pixel unlit: yellow has more red than blue.
    EXPECT_GT(title[2], title[0]) << "title cell is not blue";
    // (400, 200) falls in row 13, column 45, where nothing was printed.
    const std::uint8_t* empty = at(400, 200);
    EXPECT_EQ(empty[0] + empty[1] + empty[2], 0);
}

// The code is what selectGraphicsMode takes and the mode is the number the JSON reports. The
// density is 3 * width to 4 * height in lowest terms: 640 x 200 gives 1920 to 800, or 12 to 5.
struct GraphicsCase {
    double code;
    int mode, width, height;
    PixelDensity density;
};

TEST(ScreenShot, GraphicsModesAtTheirOwnSize) {
    const GraphicsCase cases[] = {
        {2, 1, 640, 200, {12, 5}}, {3, 2, 720, 348, {45, 29}}, {8, 3, 640, 200, {12, 5}},
        {9, 4, 640, 350, {48, 35}}, {10, 5, 640, 350, {48, 35}},
    };
    for (const GraphicsCase& c : cases) {
        // A fresh machine for each mode, so nothing drawn in one can show up in the next.
        test::TestMachine m;
        m.pc->selectGraphicsMode(c.code);
        m.pc->setViewRect(10, 10, 100, 100, 0, 1);
        m.pc->setWorldWindow(0, 0, 90, 90);
        m.pc->drawLine(0, 45, 90, 45);
        m.pc->printAt(2, 60, "X");
        const auto shot = nlohmann::json::parse(screenJson(m.pc->state()));
        EXPECT_EQ(shot["mode"], c.mode);
        EXPECT_EQ(shot["text"][1].get<std::string>()[59], 'X');
        const auto png = decodePng(screenPng(m.pc->state()));
        ASSERT_TRUE(png) << c.mode;
        EXPECT_EQ(png->width, c.width);
        EXPECT_EQ(png->height, c.height);
        EXPECT_EQ(png->density, c.density) << c.mode;
        // Lit pixels exactly where the framebuffer has them.
        for (int y = 0; y < c.height; y += 3)
            for (int x = 0; x < c.width; x += 3) {
                const std::uint8_t* p = &png->rgba[(static_cast<std::size_t>(y) * c.width + x) * 4];
                // Looks at every third pixel both ways. It counts on colour 0 being black and on
                // every colour drawn here being visible.
                ASSERT_EQ(p[0] + p[1] + p[2] > 0, m.pc->pixel(x, y) != 0) << c.mode << " at " << x << "," << y;
            }
    }
}

// Both encoders: libpng's and the built-in one the web page uses.
using Encoder = std::optional<std::string> (*)(int, int, std::span<const std::uint8_t>, PixelDensity);
struct NamedEncoder {
    const char* name;
    // Both encoders share this signature, and an empty optional means that the picture was
    // refused.
    Encoder encode;
};
constexpr NamedEncoder encoders[] = {{"libpng", encodePng}, {"built-in", encodePngBuiltIn}};

struct Picture {
    const char* name;
    int width, height;
    // Must hold width * height * 4 bytes, or the encoders refuse the picture.
    std::vector<std::uint8_t> rgba;
};

// Few colours (a palette), many colours with alpha (RGBA), one pixel, runs
// longer than one deflate match, rows that repeat the row above, and a
// rendered mode-4 screen.
std::vector<Picture> codecPictures() {
    const int w = 37, h = 19;
    std::vector<std::uint8_t> few(static_cast<std::size_t>(w * h * 4)), many = few;
    for (int i = 0; i < w * h; ++i) {
        // Five values from 0 to 240, so the picture has just five colours, all opaque. As 37 is no
        // multiple of 5, each row starts at another point of the pattern.
        const std::uint8_t v = static_cast<std::uint8_t>((i % 5) * 60);
        few[i * 4 + 0] = v, few[i * 4 + 1] = 255 - v, few[i * 4 + 2] = 7, few[i * 4 + 3] = 255;
        many[i * 4 + 0] = static_cast<std::uint8_t>(i), many[i * 4 + 1] = static_cast<std::uint8_t>(i / 3),
        many[i * 4 + 2] = static_cast<std::uint8_t>(i * 7), many[i * 4 + 3] = static_cast<std::uint8_t>(i % 2 ? 255 : 128);
    }
    std::vector<std::uint8_t> runs(700 * 3 * 4, 255);
    // 290 equal pixels, then 10 others. Even at one byte a pixel such a run is longer than 258,
    // the longest match deflate can express.
    for (std::size_t i = 0; i < runs.size(); i += 4) runs[i] = (i / 4) % 300 < 290 ? 0 : 200;
    std::vector<std::uint8_t> rows(9 * 40 * 4, 255);
    // The green value depends only on the column, as the picture is 9 pixels wide, so all 40 rows
    // are the same.
    for (std::size_t i = 0; i < rows.size(); i += 4) rows[i + 1] = static_cast<std::uint8_t>((i / 4) % 9 * 20);
    test::TestMachine m;
    m.pc->selectGraphicsMode(9);
    m.pc->setViewRect(10, 10, 600, 300, 0, 1);
    m.pc->setWorldWindow(-1, -1, 1, 1);
    m.pc->drawCircle(0, 0, 0.8);
    m.pc->printAt(2, 5, "SCREEN");
    RenderedFrame frame;
    renderDisplay(m.pc->state(), Phosphor::white, true, frame);
    return {{"few", w, h, few}, {"many", w, h, many}, {"one", 1, 1, {1, 2, 3, 255}},
            {"runs", 700, 3, runs}, {"rows", 9, 40, rows}, {"screen", frame.width, frame.height, frame.rgba}};
}

TEST(PngCodec, RoundTripsEveryKindOfPicture) {
    for (const NamedEncoder& encoder : encoders)
        for (const Picture& picture : codecPictures()) {
            // A density with two different numbers would show up if they were swapped or replaced
            // by an even default.
            const auto bytes = encoder.encode(picture.width, picture.height, picture.rgba, PixelDensity{3, 4});
            ASSERT_TRUE(bytes) << encoder.name << " " << picture.name;
            const auto back = decodePng(*bytes);
            ASSERT_TRUE(back) << encoder.name << " " << picture.name;
            EXPECT_EQ(back->width, picture.width);
            EXPECT_EQ(back->height, picture.height);
            EXPECT_EQ(back->rgba, picture.rgba) << encoder.name << " " << picture.name;
            EXPECT_EQ(back->density, (PixelDensity{3, 4}));
        }
}

TEST(PngCodec, RefusesBadSizesAndBadBytes) {
    // 16 bytes, the pixels of a 2 x 2 picture.
    const std::vector<std::uint8_t> four(16, 255);
    for (const NamedEncoder& encoder : encoders) {
        EXPECT_FALSE(encoder.encode(0, 4, four, {})) << encoder.name;
        EXPECT_FALSE(encoder.encode(3, 1, four, {})) << encoder.name;  // pixels do not match the size
        // -2 * -2 * 4 is 16 as well, so the byte count agrees and only a check of the sign can
        // refuse this.
        EXPECT_FALSE(encoder.encode(-2, -2, four, {})) << encoder.name;
    }
    const auto good = encodePng(2, 2, four, {});
    ASSERT_TRUE(good);
    // Nothing at all, the 8-byte signature alone, a cut inside the header chunk, which ends at
    // byte 33, and a cut in the chunk after it.
    for (std::size_t cut : {0u, 8u, 20u, 40u}) EXPECT_FALSE(decodePng(good->substr(0, cut))) << cut;
    EXPECT_FALSE(decodePng("not a picture at all"));
    std::string corrupt = *good;
    corrupt[corrupt.size() / 2] ^= 0x5A;
    (void)decodePng(corrupt);  // any answer, but no crash
}

TEST(PngCodec, DensityOfTheFourByThreePicture) {
    EXPECT_EQ(densityFor4by3(640, 200), (PixelDensity{12, 5}));
    EXPECT_EQ(densityFor4by3(640, 480), (PixelDensity{1, 1}));
    EXPECT_EQ(densityFor4by3(720, 400), (PixelDensity{27, 20}));
    // Sizes without a picture still get a usable ratio, the one a 1 x 1 picture would have: 3 * 1
    // to 4 * 1.
    EXPECT_EQ(densityFor4by3(0, -1), (PixelDensity{3, 4}));
}

}  // namespace
}  // namespace orr
