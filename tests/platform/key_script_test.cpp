// Key scripts: characters and tokens to keys, idles and shots; refusals.
#include <gtest/gtest.h>

#include "platform/key_script.h"

namespace orr {
namespace {

// Returning the general item type lets the tables below mix keys with idles and shots and compare
// whole lists with ==.
KeyScriptItem key(KeyText text) { return ScriptKey{std::move(text)}; }
// The scan codes of F1 to F10 follow one another and n counts from 1, so fkey(5) is scan::f1 + 4.
// The sum is an int, hence the cast back to one byte.
KeyScriptItem fkey(int n) { return ScriptKey{extendedKey(static_cast<unsigned char>(scan::f1 + n - 1))}; }

struct GoodCase {
    const char* what;
    std::string_view script;
    std::vector<KeyScriptItem> items;
};

TEST(KeyScript, ReadsKeysAndTokens) {
    // A doubled brace gives one brace key, so "{{x{{" is three items. {IDLE 0} still yields an
    // item here, though a console playing it finds nothing to wait for.
    const GoodCase cases[] = {
        {"plain letters", "aB1", {key("a"), key("B"), key("1")}},
        {"function keys", "{F1}{F10}{F5}", {fkey(1), fkey(10), fkey(5)}},
        {"named keys", "{ENTER}{ESC}{BS}", {key("\r"), key("\x1b"), key("\b")}},
        {"cursor keys", "{UP}{DOWN}{LEFT}{RIGHT}",
         {key(extendedKey(72)), key(extendedKey(80)), key(extendedKey(75)), key(extendedKey(77))}},
        {"token words in any case", "{enter}{f2}", {key("\r"), fkey(2)}},
        {"literal brace", "{{x{{", {key("{"), key("x"), key("{")}},
        {"closing brace alone is a key", "}", {key("}")}},
        {"idle", "{IDLE 3}x{IDLE 0}", {ScriptIdle{3}, key("x"), ScriptIdle{0}}},
        {"idle with extra blanks", "{IDLE   12}", {ScriptIdle{12}}},
        {"largest idle", "{IDLE 1000000000}", {ScriptIdle{maxIdlePolls}}},
        {"shot", "{SHOT main-menu_2}", {ScriptShot{"main-menu_2"}}},
        {"line ends, tabs and other controls ignored", "a\r\n\tb\x7f\x01", {key("a"), key("b")}},
        {"blank is a key", " ", {key(" ")}},
        {"UTF-8 degree sign typed as its CP437 byte", "\xC2\xB0", {key("\xF8")}},
        {"UTF-8 box drawing", "\xE2\x95\x90", {key("\xCD")}},
        {"empty script", "", {}},
    };
    for (const GoodCase& c : cases) {
        const KeyScript script = parseKeyScript(c.script);
        // The parser's own error text is printed on failure, which shows the refused token at
        // once.
        EXPECT_TRUE(script.ok()) << c.what << ": " << script.error;
        // Comparing whole lists checks order and count as well, so an ignored control that left an
        // item behind would fail: "a\r\n\tb\x7f\x01" must give exactly two.
        EXPECT_EQ(script.items, c.items) << c.what;
    }
}

// The views do not own their text, so whatever they point at has to outlive the table.
struct BadCase {
    const char* what;
    std::string_view script;
    std::string_view mentions;  // part of the error text
};

TEST(KeyScript, RefusesBadTokensInOneLine) {
    // Both long scripts are named locals because the table keeps only views of them; a temporary
    // string would be gone before the loop reads it. One letter over maxShotNameLength keeps this
    // case at the limit if the constant changes.
    const std::string longShot = "{SHOT " + std::string(maxShotNameLength + 1, 'a') + "}";
    const std::string longToken = "{" + std::string(500, 'A') + "}";
    const BadCase cases[] = {
        {"unknown token", "ab{HOME}", "unknown token {HOME}"},
        {"F11 is not a key", "{F11}", "unknown token {F11}"},
        {"F0 is not a key", "{F0}", "unknown token {F0}"},
        {"empty token", "{}", "unknown token {}"},
        {"a key with an argument", "{F1 2}", "unknown token {F1 2}"},
        {"unclosed at the end", "abc{F1", "unclosed"},
        {"unclosed before another token", "{F1{F2}", "unclosed"},
        {"idle without a count", "{IDLE}", "IDLE"},
        {"idle with a sign", "{IDLE -1}", "IDLE"},
        {"idle with a fraction", "{IDLE 1.5}", "IDLE"},
        {"idle beyond the largest count", "{IDLE 1000000001}", "at most"},
        {"idle with a huge count", "{IDLE 99999999999999999999999999}", "at most"},
        {"shot without a name", "{SHOT}", "SHOT"},
        {"shot name with a slash", "{SHOT ../x}", "SHOT"},
        {"shot name with a dot", "{SHOT a.b}", "SHOT"},
        {"shot name too long", longShot, "at most"},
        {"a long unknown token is cut short in the message", longToken, "AAA...}"},
        {"broken UTF-8", "a\xC3", "UTF-8"},
        {"stray continuation byte", "\x80", "UTF-8"},
        {"a character code page 437 lacks", "\xE2\x82\xAC", "437"},
    };
    for (const BadCase& c : cases) {
        const KeyScript script = parseKeyScript(c.script);
        EXPECT_FALSE(script.ok()) << c.what;
        // Only a fragment is matched, so the wording around it may change without touching the
        // table.
        EXPECT_NE(script.error.find(c.mentions), std::string::npos) << c.what << ": " << script.error;
        EXPECT_EQ(script.error.find('\n'), std::string::npos) << c.what;
    }
}

TEST(KeyScript, ErrorSaysWhereTheTokenStarts) {
    const KeyScript script = parseKeyScript("ab{NOPE}");
    // Characters are counted from 1: a is 1, b is 2, and the opening brace of the bad token is 3.
    EXPECT_NE(script.error.find("character 3"), std::string::npos) << script.error;
    // The items read before the error stay in the list, so a list with items in it is no sign of
    // success; ok() is.
    EXPECT_EQ(script.items, (std::vector<KeyScriptItem>{key("a"), key("b")}));
}

}  // namespace
}  // namespace orr
