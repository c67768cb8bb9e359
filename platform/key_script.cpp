// Key-script parsing: characters become keys, brace tokens become special
// keys, idle polls and screen shots.
#include "platform/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "base/shown_text.h"
#include "platform/cp437.h"

namespace orr {
namespace {

// Turns a script text into a list of keys, idle counts and screen shots, or stops with an error
// message. A single pass walks the text by byte offset: an opening brace hands the text up to its
// closing brace to the token parser, and any other character is decoded from UTF-8 and mapped to
// one code page 437 byte. Helpers report a fault through their return value, and the main loop
// adds the position and returns at once, keeping the items gathered so far.
constexpr char ascEnter = 13, ascEscape = 27, ascBackspace = 8;

struct NamedKey {
    std::string_view word;
    KeyText key;
};

// Built on the first call and then shared. F4, for example, is scan code 59 + 3 = 62 behind a zero
// byte, while Enter, Esc and Backspace are plain one-character keys.
const std::array<NamedKey, 17>& namedKeys() {
    static const std::array<NamedKey, 17> table{{
        {"F1", extendedKey(scan::f1 + 0)}, {"F2", extendedKey(scan::f1 + 1)},
        {"F3", extendedKey(scan::f1 + 2)}, {"F4", extendedKey(scan::f1 + 3)},
        {"F5", extendedKey(scan::f1 + 4)}, {"F6", extendedKey(scan::f1 + 5)},
        {"F7", extendedKey(scan::f1 + 6)}, {"F8", extendedKey(scan::f1 + 7)},
        {"F9", extendedKey(scan::f1 + 8)}, {"F10", extendedKey(scan::f1 + 9)},
        {"ENTER", KeyText(1, ascEnter)}, {"ESC", KeyText(1, ascEscape)},
        {"BS", KeyText(1, ascBackspace)},
        {"UP", extendedKey(scan::up)}, {"DOWN", extendedKey(scan::down)},
        {"LEFT", extendedKey(scan::left)}, {"RIGHT", extendedKey(scan::right)},
    }};
    return table;
}

std::string upper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Dots, slashes and spaces fail here, so a shot name cannot carry a path or an extension.
bool isShotNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// A token's text as an error message shows it: on one line (control
// characters, C1 controls and bytes that are not UTF-8 as '?'), and not
// endlessly long.
std::string shownInMessage(std::string_view body) {
    constexpr std::size_t longest = 40;
    std::string shown;
    for (std::string_view rest = body.substr(0, longest); !rest.empty();) {
        const std::size_t length = shownCharacterLength(rest);
        shown += length == 0 ? std::string_view("?") : rest.substr(0, length);
        // A length of 0 still removes one byte; without that the loop would never end.
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    if (body.size() > longest) shown += "...";
    return shown;
}

// The body of one token (the text between the braces): an item or an error.
std::variant<KeyScriptItem, std::string> parseToken(std::string_view body) {
    const std::size_t blank = body.find(' ');
    const std::string word = upper(body.substr(0, blank));
    std::string_view argument;
    if (blank != std::string_view::npos) {
        argument = body.substr(blank);
        // With nothing but blanks after the word, the search gives npos, and min turns that into
        // the whole size, leaving an empty argument.
        argument.remove_prefix(std::min(argument.find_first_not_of(' '), argument.size()));
    }
    if (word == "IDLE") {
        if (argument.empty() || !std::all_of(argument.begin(), argument.end(),
                                             [](char c) { return c >= '0' && c <= '9'; }))
            return "{IDLE n} needs a whole number of polls";
        long polls = 0;
        for (char c : argument) {
            polls = polls * 10 + (c - '0');
            // Tested after every digit, so an endless row of digits stops at the first one that
            // passes the limit.
            if (polls > maxIdlePolls) return "{IDLE n} allows at most " + std::to_string(maxIdlePolls) + " polls";
        }
        return KeyScriptItem{ScriptIdle{polls}};
    }
    if (word == "SHOT") {
        if (argument.empty() || !std::all_of(argument.begin(), argument.end(), isShotNameChar))
            return "{SHOT name} needs a name of letters, digits, '-' and '_'";
        if (argument.size() > maxShotNameLength)
            return "{SHOT name} allows names of at most " + std::to_string(maxShotNameLength) + " characters";
        return KeyScriptItem{ScriptShot{std::string(argument)}};
    }
    // Named keys take no argument: even {ENTER } with a trailing blank ends as an unknown token.
    if (blank == std::string_view::npos) {
        for (const NamedKey& named : namedKeys())
            if (named.word == word) return KeyScriptItem{ScriptKey{named.key}};
    }
    return "unknown token {" + shownInMessage(body) + "}";
}

// Decodes one UTF-8 character at `at`; its length and code point, or nothing
// for a malformed sequence.
std::optional<std::pair<std::size_t, char32_t>> decodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) return std::pair<std::size_t, char32_t>{1, lead};
    // The lead byte gives the length and the top bits, and each following byte adds six more. For
    // C3 A9, 3 shifted left by 6 plus 0x29 gives 0xE9.
    if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07; }
    else return std::nullopt;
    // Checked before the loop, which would otherwise read past the end of a cut-off sequence.
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    return std::pair<std::size_t, char32_t>{length, value};
}

std::string where(std::size_t offset) { return " at character " + std::to_string(offset + 1); }

}  // namespace

KeyScript parseKeyScript(std::string_view text) {
    KeyScript script;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '{') {
            // Must come before the token search, which would take the second brace for an unclosed
            // token. A closing brace outside a token is an ordinary key.
            if (at + 1 < text.size() && text[at + 1] == '{') {
                script.items.emplace_back(ScriptKey{"{"});
                at += 2;
                continue;
            }
            const std::size_t close = text.find('}', at);
            const std::size_t nextOpen = text.find('{', at + 1);
            // In "{F1 {F2}" the second brace opens before the first closes, so the error points at
            // the first. With no further brace nextOpen is npos, which is greater than any close.
            if (close == std::string_view::npos || nextOpen < close) {
                script.error = "key script: unclosed '{'" + where(at);
                return script;
            }
            auto token = parseToken(text.substr(at + 1, close - at - 1));
            if (auto* message = std::get_if<std::string>(&token)) {
                script.error = "key script: " + *message + where(at);
                return script;
            }
            script.items.push_back(std::get<KeyScriptItem>(token));
            at = close + 1;
            continue;
        }
        const auto decoded = decodeUtf8(text, at);
        if (!decoded) {
            script.error = "key script: text is not UTF-8" + where(at);
            return script;
        }
        const auto [length, codePoint] = *decoded;
        // Control characters add no item but are still stepped over below, so a script can be
        // split over several lines.
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
        if (!control) {
            const std::optional<unsigned char> byte =
                codePoint < 0x80 ? std::optional<unsigned char>(static_cast<unsigned char>(codePoint))
                                 : unicodeToCp437(codePoint);
            if (!byte) {
                script.error = "key script: a character that code page 437 does not have" + where(at);
                return script;
            }
            script.items.emplace_back(ScriptKey{KeyText(1, static_cast<char>(*byte))});
        }
        at += length;
    }
    return script;
}

}  // namespace orr
