// The picture file: mode 1's CGA memory image byte for byte, the round trip
// of pixels and cells in every mode, and the refusal of files that do not fit.
#include <bit>
#include <fstream>

#include "platform_test_support.h"

namespace orr {
namespace {

// Draws known pictures on a machine, saves them, and compares what comes back: the raw bytes, the
// framebuffer, the text rows and the error numbers raised. The fixture's file helpers and the
// machine's own save and load meet at one path, so a test can alter the bytes between the two
// calls. Errors do not stop a test; they pile up in t.raised, which must be cleared before each
// load whose number is compared on its own.
constexpr const char* pictureName = "QXSCREEN.PIC";

struct Pictures : ::testing::Test {
    test::RecordingMachine t;
    // Bound to the machine inside t, so t has to stay declared above it: members are initialised
    // in declaration order.
    Machine& pc = *t.pc;

    std::filesystem::path file() const { return t.dir.path() / pictureName; }
    std::string fileBytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeFile(const std::string& bytes) const {
        std::ofstream out(file(), std::ios::binary);
        out << bytes;
    }
    // A picture with pixels in several colours, a circle and text.
    void drawSomething() {
        pc.setViewRect(1, 20, 395, 180, 0, 1);
        pc.setWorldWindow(-100, -100, 100, 100);
        pc.drawCircle(10, -5, 40);
        // The seed is the circle's own centre, so the circle has to be drawn first to give the
        // fill an edge.
        pc.floodFill(10, -5);
        pc.drawLine(-100, 100, 100, -90, 0xAAAA);
        // Column 54 starts at pixel 53 * 8 = 424, or 477 in 9-pixel cells, right of the view
        // rectangle that ends at 395.
        pc.printAt(3, 54, "Time interval T:");
    }
};

TEST_F(Pictures, ModeOneWritesTheCgaMemoryImage) {
    pc.selectGraphicsMode(2);
    pc.setViewRect(0, 0, 639, 199, 0, 0);
    for (auto [x, y] : {std::pair{0, 0}, {7, 0}, {8, 1}, {639, 199}, {17, 2}}) pc.drawPoint(x, y);
    pc.savePicture(pictureName);
    const std::string bytes = fileBytes();
    ASSERT_EQ(bytes.size(), 7u + 16384u);
    // The length is given because the header holds zero bytes, where a plain C string would end.
    // Its last two bytes, low byte first, are 0x4000 = 16384, the size of the image after it.
    EXPECT_EQ(bytes.substr(0, 7), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
    const std::string image = bytes.substr(7);
    auto at = [&](std::size_t offset) { return static_cast<unsigned char>(image[offset]); };
    // The leftmost pixel is the highest bit, so pixels 0 and 7 give 0x80 + 0x01.
    EXPECT_EQ(at(0), 0x81);                 // row 0: pixels 0 and 7
    EXPECT_EQ(at(0x2000 + 1), 0x80);        // row 1, the odd bank: pixel 8
    EXPECT_EQ(at(80 + 2), 0x40);            // row 2: pixel 17
    // Row 199 is row 99 of the odd bank, and 639 = 79 * 8 + 7 is the lowest bit of its last byte.
    EXPECT_EQ(at(0x2000 + 99 * 80 + 79), 0x01);  // row 199: pixel 639
    // Five points were drawn, so a sixth bit anywhere would be a stray one.
    int lit = 0;
    for (char c : image) lit += std::popcount(static_cast<unsigned char>(c));
    EXPECT_EQ(lit, 5);
    // 100 rows of 80 bytes fill 8000 of a bank's 8192 bytes; both ends of each bank's leftover are
    // looked at.
    for (std::size_t gap : {8000u, 8191u, 16192u, 16383u}) EXPECT_EQ(at(gap), 0) << gap;
}

TEST_F(Pictures, EveryModeGivesBackItsPixelsAndCells) {
    for (double code : {2.0, 3.0, 8.0, 9.0, 10.0}) {
        pc.selectGraphicsMode(code);
        drawSomething();
        pc.showKeyLine(true);
        pc.savePicture(pictureName);
        const std::vector<std::uint8_t> pixels = pc.framebuffer();
        const std::string row3 = test::rowText(pc.state(), 3), row25 = test::rowText(pc.state(), 25);
        const TextCell label = pc.cell(25, 2);

        // Leaving the mode and printing over row 3 makes sure that a match below comes from the
        // load, not from what was still on the screen.
        pc.selectTextMode();
        pc.showKeyLine(false);
        pc.printAt(3, 1, "help page");
        pc.selectGraphicsMode(code);
        pc.loadPicture(pictureName);
        EXPECT_EQ(pc.framebuffer(), pixels) << code;
        EXPECT_EQ(test::rowText(pc.state(), 3), row3) << code;
        EXPECT_EQ(test::rowText(pc.state(), 25), row25) << code;
        EXPECT_EQ(pc.cell(25, 2).bg, label.bg) << code;
        EXPECT_TRUE(t.raised.empty()) << code;
    }
}

TEST_F(Pictures, ModeOneCellsComeBackOnlyWithTheirOwnPixels) {
    pc.selectGraphicsMode(2);
    drawSomething();
    pc.savePicture(pictureName);
    const std::string saved = fileBytes();
    pc.drawPoint(100, 100);  // another picture, saved under a second name, replaces the memory
    pc.savePicture("OTHER.PIC");
    pc.selectGraphicsMode(2);
    pc.loadPicture(pictureName);
    EXPECT_EQ(test::rowText(pc.state(), 3), std::string(80, ' '));
    EXPECT_GT(test::litPixels(pc), 0);

    // This was the last picture saved, so its cells are still remembered. Column 54 is index 53 of
    // the row.
    pc.loadPicture("OTHER.PIC");
    EXPECT_EQ(test::rowText(pc.state(), 3).substr(53, 16), "Time interval T:");
}

TEST_F(Pictures, FilesThatDoNotFitAreRefusedAndChangeNothing) {
    for (double code : {2.0, 9.0}) {
        pc.selectGraphicsMode(code);
        drawSomething();
        pc.savePicture(pictureName);
        const std::string good = fileBytes();
        pc.selectGraphicsMode(code == 2.0 ? 8.0 : 10.0);  // same size, another mode
        pc.drawLine(0, 0, 100, 0);
        const std::vector<std::uint8_t> before = pc.framebuffer();

        std::string foreignHeader = good;
        foreignHeader[1] = '\x01';
        std::string flipped = good;
        flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
        // One byte short, one byte long, a wrong header, nothing at all, and a file that ends
        // after seven bytes.
        const std::string bad[] = {good.substr(0, good.size() - 1), good + "x", foreignHeader, "", good.substr(0, 7)};
        for (const std::string& bytes : bad) {
            writeFile(bytes);
            t.raised.clear();
            pc.loadPicture(pictureName);
            EXPECT_EQ(t.raised, (std::vector<int>{75})) << code << " size " << bytes.size();
            EXPECT_EQ(pc.framebuffer(), before) << code;
        }
        writeFile(good);  // written by the other mode
        t.raised.clear();
        pc.loadPicture(pictureName);
        EXPECT_EQ(t.raised, (std::vector<int>{75})) << code;
        EXPECT_EQ(pc.framebuffer(), before);

        // The CGA image is only a header and raw memory, so a flipped bit there is just another
        // picture.
        if (code == 9.0) {  // a corrupted pixel byte in the own format fails its checksum
            // Back in the mode that wrote the file, only the flipped bit is left as a reason to
            // refuse it.
            pc.selectGraphicsMode(9);
            writeFile(flipped);
            t.raised.clear();
            pc.loadPicture(pictureName);
            EXPECT_EQ(t.raised, (std::vector<int>{75}));
            EXPECT_EQ(test::litPixels(pc), 0);
        }
    }
}

TEST_F(Pictures, AMissingFileIsFileNotFound) {
    pc.selectGraphicsMode(9);
    pc.loadPicture("NONE.PIC");
    pc.selectTextMode();
    pc.savePicture(pictureName);  // the text screen has no picture
    EXPECT_EQ(t.raised, (std::vector<int>{53, 5}));
}

}  // namespace
}  // namespace orr
