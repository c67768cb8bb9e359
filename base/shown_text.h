// Text from outside (an option's value, a file's name) as a message shows it:
// control characters, C1 controls and bytes that are not UTF-8 written as
// \xNN, so a value cannot move the cursor, set the title or start a sequence
// in the terminal that shows the message.
#pragma once

#include <string>
#include <string_view>

namespace orr {

// The length of the UTF-8 character at the start of `text` that is safe to
// show as it is; 0 when its first byte is to be escaped.
inline std::size_t shownCharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7F) return 1;
    // The character's length and its second byte's range (no overlong form,
    // no surrogate, nothing past U+10FFFF); U+0080 to U+009F are the C1 controls.
    struct Form { unsigned char firstLead, lastLead; std::size_t length; unsigned char low, high; };
    static constexpr Form forms[] = {
        {0xC2, 0xC2, 2, 0xA0, 0xBF}, {0xC3, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
        {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
        {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    for (const Form& form : forms) {
        if (lead < form.firstLead || lead > form.lastLead) continue;
        if (text.size() < form.length || byte(1) < form.low || byte(1) > form.high) return 0;
        for (std::size_t i = 2; i < form.length; ++i)
            if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
        return form.length;
    }
    return 0;
}

inline std::string shownText(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        std::size_t length = shownCharacterLength(text);
        if (length == 0) {
            const auto byte = static_cast<unsigned char>(text[0]);
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0x0F];
            length = 1;
        } else {
            shown.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace orr
