// What the terminals send for each key, decoded into the PC's keys: a table
// of terminal types and byte sequences, lone Escape, typed text, the front
// end's own keys, and garbage that must give nothing and break nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/terminal_keys.h"

namespace orr {
namespace {

KeyText f(int n) { return extendedKey(static_cast<unsigned char>(scan::f1 + n - 1)); }

std::vector<TerminalKey> decode(const char* term, std::string_view bytes, bool force = true) {
    KeyDecoder decoder(term);
    decoder.push(bytes);
    std::vector<TerminalKey> keys = decoder.take(false);
    if (force) {
        for (TerminalKey& key : decoder.take(true)) keys.push_back(std::move(key));
    }
    return keys;
}

std::vector<KeyText> pcKeys(const std::vector<TerminalKey>& keys) {
    std::vector<KeyText> out;
    for (const TerminalKey& key : keys) {
        EXPECT_EQ(key.command, TerminalCommand::none);
        out.push_back(key.key);
    }
    return out;
}

struct Sequence {
    const char* term;
    const char* bytes;
    KeyText key;
};

TEST(KeyDecoder, FunctionAndCursorKeysOfEachTerminal) {
    const std::vector<Sequence> table = {
        // xterm: SS3 for F1-F4 and the cursor keys in application mode, CSI otherwise.
        {"xterm", "\x1bOP", f(1)}, {"xterm", "\x1bOQ", f(2)}, {"xterm", "\x1bOR", f(3)}, {"xterm", "\x1bOS", f(4)},
        {"xterm", "\x1b[15~", f(5)}, {"xterm", "\x1b[17~", f(6)}, {"xterm", "\x1b[18~", f(7)},
        {"xterm", "\x1b[19~", f(8)}, {"xterm", "\x1b[20~", f(9)}, {"xterm", "\x1b[21~", f(10)},
        {"xterm", "\x1b[A", extendedKey(scan::up)}, {"xterm", "\x1bOB", extendedKey(scan::down)},
        {"xterm", "\x1b[D", extendedKey(scan::left)}, {"xterm", "\x1bOC", extendedKey(scan::right)},
        // VT220: F1-F5 as CSI 11~ to 15~.
        {"vt220", "\x1b[11~", f(1)}, {"vt220", "\x1b[12~", f(2)}, {"vt220", "\x1b[13~", f(3)},
        {"vt220", "\x1b[14~", f(4)}, {"vt220", "\x1b[15~", f(5)}, {"vt220", "\x1b[21~", f(10)},
        // The Linux console: F1-F5 as CSI [A to [E.
        {"linux", "\x1b[[A", f(1)}, {"linux", "\x1b[[B", f(2)}, {"linux", "\x1b[[C", f(3)},
        {"linux", "\x1b[[D", f(4)}, {"linux", "\x1b[[E", f(5)}, {"linux", "\x1b[17~", f(6)},
        {"linux", "\x1b[21~", f(10)}, {"linux", "\x1b[B", extendedKey(scan::down)},
        // screen and tmux: SS3 for F1-F4.
        {"screen", "\x1bOP", f(1)}, {"screen", "\x1bOS", f(4)}, {"screen", "\x1b[20~", f(9)},
        {"screen", "\x1bOA", extendedKey(scan::up)},
        {"tmux", "\x1bOP", f(1)}, {"tmux", "\x1b[21~", f(10)}, {"tmux", "\x1b[C", extendedKey(scan::right)},
        {"tmux-256color", "\x1bOQ", f(2)},
        // Return, Backspace (DEL and ^H), Escape alone.
        {"xterm", "\r", "\r"}, {"xterm", "\x7f", "\b"}, {"linux", "\x08", "\b"}, {"xterm", "\x1b", "\x1b"},
        {"xterm", "\x1bOM", "\r"},  // the keypad's Enter
    };
    for (const Sequence& s : table) {
        const std::vector<KeyText> keys = pcKeys(decode(s.term, s.bytes));
        ASSERT_EQ(keys.size(), 1u) << s.term << " " << testing::PrintToString(std::string(s.bytes));
        EXPECT_EQ(keys[0], s.key) << s.term << " " << testing::PrintToString(std::string(s.bytes));
    }
}

TEST(KeyDecoder, ALoneEscapeWaitsUntilForcedWhileASequenceDoesNot) {
    KeyDecoder decoder("xterm");
    decoder.push("\x1b");
    EXPECT_TRUE(decoder.take(false).empty());
    EXPECT_TRUE(decoder.waiting());
    EXPECT_GT(decoder.waitMilliseconds(), 0);
    decoder.push("[");  // the sequence goes on
    EXPECT_TRUE(decoder.take(false).empty());
    decoder.push("21~");
    EXPECT_EQ(pcKeys(decoder.take(false)), std::vector<KeyText>{f(10)});
    EXPECT_FALSE(decoder.waiting());
    decoder.push("\x1b");
    EXPECT_TRUE(decoder.take(false).empty());
    EXPECT_EQ(pcKeys(decoder.take(true)), std::vector<KeyText>{"\x1b"});
}

TEST(KeyDecoder, TypedTextBecomesCodePage437) {
    EXPECT_EQ(pcKeys(decode("xterm", "4Ab 1.5-")), (std::vector<KeyText>{"4", "A", "b", " ", "1", ".", "5", "-"}));
    EXPECT_EQ(pcKeys(decode("xterm", "\xc2\xb0")), std::vector<KeyText>{"\xf8"});  // ° is CP437 F8
    EXPECT_TRUE(decode("xterm", "\xe2\x82\xac").empty());  // € has no CP437 byte
    // Escape and a key read together (Alt) stay two keys.
    EXPECT_EQ(pcKeys(decode("xterm", "\x1bx")), (std::vector<KeyText>{"\x1b", "x"}));
}

TEST(KeyDecoder, TheFrontEndsOwnKeys) {
    const std::vector<std::pair<const char*, TerminalCommand>> table = {
        {"\x1b[23~", TerminalCommand::nextPhosphor}, {"\x10", TerminalCommand::nextPhosphor},  // F11, Ctrl+P
        {"\x1b[15;5~", TerminalCommand::screenshot}, {"\x1b[24~", TerminalCommand::screenshot},  // Ctrl+F5, F12
        {"\x13", TerminalCommand::screenshot},  // Ctrl+S
    };
    for (const auto& [bytes, command] : table) {
        const auto keys = decode("xterm", bytes);
        ASSERT_EQ(keys.size(), 1u) << testing::PrintToString(std::string(bytes));
        EXPECT_EQ(keys[0].command, command) << testing::PrintToString(std::string(bytes));
    }
}

TEST(KeyDecoder, GarbageAndTruncatedSequencesGiveNoStrayKeys) {
    const std::vector<std::string> garbage = {
        "\x1b[999999999999999999999999~", "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20x",
        "\x1b[", "\x1bO", "\x1b[[", "\x1b]0;title", "\x1bP1$r", "\x1b[<0;10;5M", "\x1b[M   ",
        "\xff\xfe\xc0\x80", "\x1b[?1;2c", "\x1b[6;20R", std::string(5000, '\x1b'),
    };
    for (const std::string& bytes : garbage) {
        KeyDecoder decoder("xterm");
        decoder.push(bytes);
        std::vector<TerminalKey> keys = decoder.take(false);
        for (TerminalKey& key : decoder.take(true)) keys.push_back(std::move(key));
        for (const TerminalKey& key : keys) {
            // Whatever comes of it is a key the PC has, never a function key made up.
            const bool oneCharacter = key.key.size() == 1;
            const bool extended = key.key.size() == 2 && key.key[0] == '\0';
            EXPECT_TRUE(key.command != TerminalCommand::none || oneCharacter || extended)
                << testing::PrintToString(bytes);
        }
        // The decoder still reads the next key right.
        decoder.push("\x1b[21~");
        const auto after = decoder.take(true);
        ASSERT_FALSE(after.empty()) << testing::PrintToString(bytes);
        EXPECT_EQ(after.back().key, f(10)) << testing::PrintToString(bytes);
    }
}

}  // namespace
}  // namespace orr
