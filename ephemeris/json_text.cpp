// JSON numbers, strings and layout for the command's output. The number text
// is the library's own shortest form, so the text reads the same as the dump
// of the moment's object; strings are escaped here and handed to the library
// only where they hold bytes beyond ASCII (which it checks as UTF-8).
#include "ephemeris/json_text.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace orr {

namespace {
// Room for any double's text (the dump's own buffer is this size).
constexpr std::size_t numberRoom = 64;
constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr unsigned char firstPrintable = 0x20, firstBeyondAscii = 0x80;

// The short escape of a character, or 0 where it has none.
char shortEscape(char c) {
    switch (c) {
        case '"': return '"';
        case '\\': return '\\';
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        default: return 0;
    }
}
}  // namespace

void appendJsonNumber(std::string& text, double value) {
    std::array<char, numberRoom> digits{};
    char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    text.append(digits.data(), end);
}

void appendJsonText(std::string& text, std::string_view value) {
    const auto plain = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= firstPrintable && byte < firstBeyondAscii && c != '"' && c != '\\';
    };
    if (std::all_of(value.begin(), value.end(), plain)) {  // a key, a name, a time: nothing to escape
        ((text += '"') += value) += '"';
        return;
    }
    for (char c : value)
        if (static_cast<unsigned char>(c) >= firstBeyondAscii) {
            text += nlohmann::json(std::string(value)).dump();
            return;
        }
    text += '"';
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (const char escape = shortEscape(c); escape != 0) {
            (text += '\\') += escape;
        } else if (byte < firstPrintable) {
            text += "\\u00";
            (text += hexDigits[byte >> 4]) += hexDigits[byte & 0xf];
        } else {
            text += c;
        }
    }
    text += '"';
}

void JsonLayout::beforeValue() {
    if (written_[depth_]++ > 0) text_ += ',';
    if (indent_ != compact) {
        text_ += '\n';
        text_.append(depth_ * static_cast<std::size_t>(indent_), ' ');
    }
}

void JsonLayout::open(char bracket) {
    text_ += bracket;
    // Deeper than the moment's object ever goes: the layout stays on the last level's count.
    if (depth_ < deepest) ++depth_;
    written_[depth_] = 0;
}

void JsonLayout::close(char bracket) {
    const bool empty = written_[depth_] == 0;
    if (depth_ > 0) --depth_;
    if (!empty && indent_ != compact) {
        text_ += '\n';
        text_.append(depth_ * static_cast<std::size_t>(indent_), ' ');
    }
    text_ += bracket;
}

void JsonLayout::key(std::string_view name) {
    beforeValue();
    appendJsonText(text_, name);
    text_ += indent_ == compact ? ":" : ": ";
}

void JsonLayout::element() { beforeValue(); }

}  // namespace orr
