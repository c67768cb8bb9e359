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

// A CSI with an intermediate byte (ESC [ + A, which a paste can hold) once
// crashed libtermkey; no key sends one, so it gives nothing, whole, also when
// it comes a byte at a time or cut short at the wait's end. An 8-bit CSI or
// SS3 is not UTF-8 and gives nothing.
TEST(KeyDecoder, SequencesNoKeySendsAreDroppedWhole) {
    std::vector<std::string> forms;
    for (char intermediate = 0x20; intermediate <= 0x2F; ++intermediate)
        for (const char* final : {"A", "B", "P", "Z", "~", "u"}) {
            forms.push_back(std::string("\x1b[") + intermediate + final);
            forms.push_back(std::string("\x1b[1;5") + intermediate + final);
            forms.push_back(std::string("\x1b[?") + intermediate + final);
        }
    forms.insert(forms.end(), {"\x9b", "\x8f", "\x1b[1+2A", "\x1b]2;\xe2\x9c\x9b" "+A\x07",
                               "\x1bP+A\x1b\\", "\x1b[M\xe2\x9b" "+A", "\x1b[<P", "\x1b[>1;2Z", "\x1b[8888888888888888u", "\x1b[1;1114112u", "\x1b[[P", "\x1b[[Z", "\x1b[" + std::string(200, '1') + "+A"});
    for (const std::string& bytes : forms) {
        for (bool byteByByte : {false, true}) {
            KeyDecoder decoder("xterm");
            std::vector<TerminalKey> keys;
            const std::size_t chunk = byteByByte ? 1 : bytes.size();
            for (std::size_t i = 0; i < bytes.size(); i += chunk) {
                decoder.push(std::string_view(bytes).substr(i, chunk));
                for (TerminalKey& key : decoder.take(false)) keys.push_back(std::move(key));
            }
            decoder.push("\x1b[21~");
            for (TerminalKey& key : decoder.take(true)) keys.push_back(std::move(key));
            // Only the one real key after it; the 200-digit one's letter is text.
            ASSERT_FALSE(keys.empty()) << testing::PrintToString(bytes);
            EXPECT_EQ(keys.back().key, f(10)) << testing::PrintToString(bytes);
            if (bytes.size() < 100 && bytes.find("\x1b[M") == std::string::npos) {
                EXPECT_EQ(keys.size(), 1u) << testing::PrintToString(bytes);
            }
        }
        KeyDecoder cutShort("xterm");
        cutShort.push(bytes.substr(0, bytes.size() - 1));
        cutShort.take(false);
        cutShort.take(true);
        EXPECT_FALSE(cutShort.waiting()) << testing::PrintToString(bytes);
    }
}

// An Escape before a byte that is dropped, or before a sequence dropped whole,
// is the Escape key alone: what follows never joins it into a sequence.
TEST(KeyDecoder, WhatFollowsADroppedByteNeverJoinsTheEscapeBeforeIt) {
    const std::vector<std::pair<std::string, std::vector<KeyText>>> table = {
        {"\x1b\xed[/A", {"\x1b", "[", "/", "A"}},
        {"\x1b\x9b+A", {"\x1b", "+", "A"}},
        {"\x1b\x1b[+A", {"\x1b"}},
        {"\x1b\x1b[A", {"\x1b", extendedKey(scan::up)}},
        {"\x1b\xc2\xb0", {"\x1b", "\xf8"}},
    };
    for (const auto& [bytes, expected] : table) {
        for (std::size_t cut = 1; cut <= bytes.size(); ++cut) {
            KeyDecoder decoder("xterm");
            decoder.push(bytes.substr(0, cut));
            std::vector<TerminalKey> keys = decoder.take(false);
            decoder.push(bytes.substr(cut));
            for (TerminalKey& key : decoder.take(false)) keys.push_back(std::move(key));
            for (TerminalKey& key : decoder.take(true)) keys.push_back(std::move(key));
            EXPECT_EQ(pcKeys(keys), expected) << testing::PrintToString(bytes) << " cut at " << cut;
        }
    }
}

// Typed text and keys split anywhere between reads come out the same.
TEST(KeyDecoder, KeysSplitBetweenReadsComeWhole) {
    const std::string bytes = "a\xc2\xb0\x1b[[A\x1bOP\x1b[15~\x1b[A\x1bxz";
    const std::vector<KeyText> whole = pcKeys(decode("linux", bytes));
    ASSERT_EQ(whole.size(), 9u);
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        KeyDecoder decoder("linux");
        decoder.push(bytes.substr(0, cut));
        std::vector<TerminalKey> keys = decoder.take(false);
        decoder.push(bytes.substr(cut));
        for (TerminalKey& key : decoder.take(false)) keys.push_back(std::move(key));
        for (TerminalKey& key : decoder.take(true)) keys.push_back(std::move(key));
        EXPECT_EQ(pcKeys(keys), whole) << "cut at " << cut;
    }
}

}  // namespace
}  // namespace orr
