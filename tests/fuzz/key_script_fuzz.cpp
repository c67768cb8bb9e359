// Fuzzes the key-script parser: any text gives items and at most a one-line
// error, the items are well formed, and a script written back from the items
// reads as the same items.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/cp437.h"
#include "platform/key_script.h"

using orr::fuzz::check;

namespace {

bool isShotNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The token that types an extended or control key, if it has one.
std::string_view tokenOf(const orr::KeyText& key) {
    struct Named { std::string_view token; orr::KeyText key; };
    // The table is built on the first call and kept for later inputs. The tokens view string
    // literals, so a returned view outlives the call.
    static const Named named[] = {
        {"{F1}", orr::extendedKey(59)}, {"{F2}", orr::extendedKey(60)}, {"{F3}", orr::extendedKey(61)},
        {"{F4}", orr::extendedKey(62)}, {"{F5}", orr::extendedKey(63)}, {"{F6}", orr::extendedKey(64)},
        {"{F7}", orr::extendedKey(65)}, {"{F8}", orr::extendedKey(66)}, {"{F9}", orr::extendedKey(67)},
        {"{F10}", orr::extendedKey(68)}, {"{UP}", orr::extendedKey(72)}, {"{DOWN}", orr::extendedKey(80)},
        {"{LEFT}", orr::extendedKey(75)}, {"{RIGHT}", orr::extendedKey(77)},
        {"{ENTER}", std::string(1, '\r')}, {"{ESC}", std::string(1, '\x1b')}, {"{BS}", std::string(1, '\b')},
    };
    for (const Named& n : named)
        if (n.key == key) return n.token;
    // An empty view means the key has no token, and written() then spells it as a character.
    return {};
}

// The script text that stands for the items.
std::string written(const orr::KeyScript& script) {
    std::string text;
    for (const orr::KeyScriptItem& item : script.items) {
        if (const auto* key = std::get_if<orr::ScriptKey>(&item)) {
            // The token lookup comes first because {ENTER}, {ESC} and {BS} are also one-byte keys;
            // without it they would fall through to the character conversion below.
            if (std::string_view token = tokenOf(key->key); !token.empty()) {
                text += token;
            } else if (key->key == "{") {
                // A single brace opens a token, so a literal one has to be doubled to be read back
                // as a key.
                text += "{{";
            } else {
                // This also catches an extended key that is missing from the token table, since
                // such a key has two bytes and no way to be written.
                check(key->key.size() == 1, "a plain key is one byte");
                const auto byte = static_cast<unsigned char>(key->key[0]);
                // Printable ASCII is the same in code page 437 and UTF-8. Other bytes go through
                // Unicode: 0x82 is é and is written as the two bytes C3 A9. The unsigned cast
                // keeps bytes from 0x80 up from turning negative.
                if (byte >= 0x20 && byte < 0x7F) text += key->key;
                else orr::appendUtf8(text, orr::cp437ToUnicode(byte));
            }
        } else if (const auto* idle = std::get_if<orr::ScriptIdle>(&item)) {
            text += "{IDLE " + std::to_string(idle->polls) + "}";
        } else {
            // The last branch takes for granted that a shot is the only kind left; std::get throws
            // if another kind is ever added to the variant.
            text += "{SHOT " + std::get<orr::ScriptShot>(item).name + "}";
        }
    }
    return text;
}

void checkItems(const orr::KeyScript& script) {
    for (const orr::KeyScriptItem& item : script.items) {
        if (const auto* key = std::get_if<orr::ScriptKey>(&item)) {
            // A lone zero byte is refused as a plain key, because a leading zero byte is what
            // marks an extended one.
            const bool plain = key->key.size() == 1 && key->key[0] != '\0';
            const bool extended = key->key.size() == 2 && key->key[0] == '\0';
            check(plain || extended, "a key is one byte, or a zero byte and a scan code");
        } else if (const auto* idle = std::get_if<orr::ScriptIdle>(&item)) {
            check(idle->polls >= 0 && idle->polls <= orr::maxIdlePolls, "idle count within its range");
        } else {
            const std::string& name = std::get<orr::ScriptShot>(item).name;
            check(!name.empty() && name.size() <= orr::maxShotNameLength, "shot name length");
            for (char c : name) check(isShotNameChar(c), "shot name of letters, digits, '-' and '_'");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const orr::KeyScript script = orr::parseKeyScript(text);
    check(script.error.find('\n') == std::string::npos, "the error is one line");
    // The items are checked even when the parser reports an error, since what it returns then must
    // be well formed too. Checking before writing back also makes a bad item fail under its own
    // message.
    checkItems(script);

    const orr::KeyScript again = orr::parseKeyScript(written(script));
    // The second parse must succeed even if the first did not, because only items reach written()
    // and the faulty text is left behind.
    check(again.ok(), "a script written from items reads without error");
    // Items are compared and not texts, as one key may be spelt in more than one way in the input.
    check(again.items == script.items, "a script written from items reads as the same items");
    return 0;
}
