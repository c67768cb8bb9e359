// Key mapping of the window front end.
#include "platform/window/window_keys.h"

#include <array>
#include <string_view>

#include "platform/key_script.h"

namespace orr {
namespace {

// Turns SDL input into key texts by two routes: key presses are looked up in a table by key code,
// and typed text is cut into characters that go through the key-script parser. A printable key is
// not in the table, so its press gives nothing and its text event supplies the key. The console
// asks for a window command before it looks a press up, which keeps Alt+Enter from also giving a
// Return.
struct SpecialKey {
    SDL_Keycode code;
    KeyText key;
};

// The function keys' scan codes run on from F1's, so F10 is scan::f1 + 9.
const std::array<SpecialKey, 18>& specialKeys() {
    static const std::array<SpecialKey, 18> table{{
        {SDLK_RETURN, "\r"}, {SDLK_KP_ENTER, "\r"}, {SDLK_ESCAPE, "\x1b"}, {SDLK_BACKSPACE, "\b"},
        {SDLK_UP, extendedKey(scan::up)}, {SDLK_DOWN, extendedKey(scan::down)},
        {SDLK_LEFT, extendedKey(scan::left)}, {SDLK_RIGHT, extendedKey(scan::right)},
        {SDLK_F1, extendedKey(scan::f1 + 0)}, {SDLK_F2, extendedKey(scan::f1 + 1)},
        {SDLK_F3, extendedKey(scan::f1 + 2)}, {SDLK_F4, extendedKey(scan::f1 + 3)},
        {SDLK_F5, extendedKey(scan::f1 + 4)}, {SDLK_F6, extendedKey(scan::f1 + 5)},
        {SDLK_F7, extendedKey(scan::f1 + 6)}, {SDLK_F8, extendedKey(scan::f1 + 7)},
        {SDLK_F9, extendedKey(scan::f1 + 8)}, {SDLK_F10, extendedKey(scan::f1 + 9)},
    }};
    return table;
}

}  // namespace

WindowCommand windowCommandOf(const SDL_Keysym& key) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) return WindowCommand::toggleFullscreen;
    if (ctrl && key.sym == SDLK_F5) return WindowCommand::screenshot;
    if (key.sym == SDLK_F11) return WindowCommand::nextPhosphor;
    return WindowCommand::none;
}

std::optional<KeyText> specialKeyOf(const SDL_Keysym& key) {
    // Modifiers are not looked at, so Shift+F1 gives the same text as F1.
    for (const SpecialKey& special : specialKeys())
        if (special.code == key.sym) return special.key;
    return std::nullopt;
}

std::vector<KeyText> typedKeysOf(const char* utf8) {
    // Each character alone through the key-script reader, which turns UTF-8
    // into CP437; a brace is doubled there to stay a literal brace.
    std::vector<KeyText> keys;
    const std::string_view text = utf8 ? std::string_view(utf8) : std::string_view();
    std::size_t start = 0;
    while (start < text.size()) {
        // Bytes of the form 10xxxxxx continue a character: for C3 A9 end moves on from start + 1
        // to start + 2.
        std::size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        const std::string_view character = text.substr(start, end - start);
        const KeyScript script = parseKeyScript(character == "{" ? std::string_view("{{") : character);
        // A character that does not parse to exactly one key is skipped, and the rest still go
        // through.
        if (script.ok() && script.items.size() == 1)
            if (const auto* typed = std::get_if<ScriptKey>(&script.items.front())) keys.push_back(typed->key);
        start = end;
    }
    return keys;
}

}  // namespace orr
