// The start-up answers: sixel and kitty told apart, keys typed meanwhile
// kept, an answer cut short not yet complete.
#include <gtest/gtest.h>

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
    // Without the kitty question nothing but the device attributes request is sent.
    EXPECT_EQ(probeQuery(false), "\x1b[c");
}

}  // namespace
}  // namespace orr
