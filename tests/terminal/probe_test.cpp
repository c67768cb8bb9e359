// The start-up answers: sixel and kitty told apart, keys typed meanwhile
// kept, an answer cut short not yet complete.
#include <gtest/gtest.h>

#include "platform/terminal/graphics_picture.h"
#include "platform/terminal/terminal_probe.h"

namespace orr {
namespace {

// Runs byte strings through parseProbeReply and compares the result with a table, then checks the
// bytes of probeQuery. The device attributes request closes the query, and in the table a reply is
// complete once the whole answer to it has arrived.
TEST(ProbeReply, TheAnswersOfSeveralTerminals) {
    struct Case {
        const char* what;
        std::string bytes;
        bool complete, sixel, kitty;
        // Bytes that belong to no answer, in the order typed: "ab" before the answer and "F" after
        // it give "abF".
        std::string other;
    };
    const Case cases[] = {
        {"tmux", "\x1b[?1;2c", true, false, false, ""},
        {"xterm with sixel", "\x1b[?64;1;2;4;6;9;15;18;21;22c", true, true, false, ""},
        {"attribute 14 is not 4", "\x1b[?62;14c", true, false, false, ""},
        {"kitty", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, false, true, ""},
        {"kitty refusing the format", "\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?62c", true, false, false, ""},
        {"keys typed around the answer", "ab\x1b[?1;2cF", true, false, false, "abF"},
        {"no answer yet", "", false, false, false, ""},
        {"an answer cut short", "\x1b[?62;4", false, false, false, ""},
        {"kitty's answer cut short", "\x1b_Gi=31;O", false, false, false, ""},
    };
    for (const Case& c : cases) {
        const ProbeReply reply = parseProbeReply(c.bytes);
        EXPECT_EQ(reply.complete, c.complete) << c.what;
        // An incomplete reply is judged by that flag alone, so the remaining values in such rows
        // are fillers.
        if (!c.complete) continue;
        EXPECT_EQ(reply.sixel, c.sixel) << c.what;
        EXPECT_EQ(reply.kitty, c.kitty) << c.what;
        EXPECT_EQ(reply.other, c.other) << c.what;
    }
}

TEST(ProbeReply, TheQueryEndsWithTheDeviceAttributes) {
    EXPECT_TRUE(probeQuery(true).ends_with("\x1b[c"));
    EXPECT_TRUE(probeQuery(true).starts_with("\x1b_G"));
    EXPECT_EQ(probeQuery(false), "\x1b[?2;1;0S\x1b[c");
}

// The largest sixel image the terminal takes (xterm's XTSMGRAPHICS answer);
// a failed answer or none leaves it unsaid, and the answer is no key.
TEST(ProbeReply, TheLargestSixelImage) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
    };
    const Case cases[] = {
        {"xterm", "\x1b[?2;0;1000;1000S\x1b[?63;4c", 1000, 1000},
        {"larger", "\x1b[?2;0;4096;2048S\x1b[?63;4c", 4096, 2048},
        {"a failure status", "\x1b[?2;3;0S\x1b[?63;4c", 0, 0},
        {"no answer", "\x1b[?63;4c", 0, 0},
        {"huge numbers", "\x1b[?2;0;99999999999;99999999999S\x1b[?63;4c", 100000, 100000},
    };
    for (const Case& c : cases) {
        const ProbeReply reply = parseProbeReply(c.bytes);
        EXPECT_TRUE(reply.complete) << c.what;
        EXPECT_TRUE(reply.sixel) << c.what;
        EXPECT_EQ(reply.sixelWidth, c.width) << c.what;
        EXPECT_EQ(reply.sixelHeight, c.height) << c.what;
        EXPECT_EQ(reply.other, "") << c.what;
    }
}

// An image never larger than the terminal shows: a large terminal's picture
// made smaller at 4:3, and none (symbols instead) where it would go under
// 80 x 25 cells.
TEST(ImageArea, KeepsWithinTheLargestImage) {
    const PixelLimit xterm{1000, 1000};
    struct Case {
        const char* what;
        TerminalSize size;
        PixelLimit limit;
        bool image;
    };
    const Case cases[] = {
        {"80 x 25 of 10 x 20 pixels", {80, 25, 10, 20}, xterm, true},
        {"1000 x 500 cells", {1000, 500, 10, 20}, xterm, true},
        {"1000 x 500 cells, no cell size said", {1000, 500, 0, 0}, xterm, true},
        {"cells too large for 80 columns", {200, 60, 20, 40}, xterm, false},
        {"no limit known", {100, 40, 10, 20}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        const auto area = GraphicsPicture::imageAreaFor(c.size, c.limit);
        ASSERT_EQ(area.has_value(), c.image) << c.what;
        if (!area) continue;
        const int cellWidth = c.size.cellWidthPixels > 0 ? c.size.cellWidthPixels : 10;
        const int cellHeight = c.size.cellHeightPixels > 0 ? c.size.cellHeightPixels : 20;
        EXPECT_LE(area->columns * cellWidth, c.limit.width) << c.what;
        EXPECT_LE(area->rows * cellHeight, c.limit.height) << c.what;
        EXPECT_GE(area->columns, minimumColumns) << c.what;
        EXPECT_GE(area->rows, minimumRows - 1) << c.what;  // an 80 x 25 terminal's image stops a row short
        EXPECT_LE(area->left + area->columns, c.size.columns) << c.what;
        EXPECT_LT(area->top + area->rows, c.size.rows) << c.what << ": a row short of the bottom";
    }
}

}  // namespace
}  // namespace orr
