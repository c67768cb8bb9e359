// The window's keyboard: PC key texts, the window's own keys, typed text.
#include <gtest/gtest.h>

#include "platform/window/window_keys.h"

namespace orr {
namespace {

SDL_Keysym keysym(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.sym = code;
    k.mod = mod;
    return k;
}

TEST(WindowKeys, SpecialKeysAsThePcReadsThem) {
    const struct {
        SDL_Keycode code;
        KeyText key;
    } cases[] = {
        {SDLK_RETURN, "\r"}, {SDLK_KP_ENTER, "\r"}, {SDLK_ESCAPE, "\x1b"}, {SDLK_BACKSPACE, "\b"},
        {SDLK_UP, extendedKey(72)}, {SDLK_DOWN, extendedKey(80)}, {SDLK_LEFT, extendedKey(75)},
        {SDLK_RIGHT, extendedKey(77)}, {SDLK_F1, extendedKey(59)}, {SDLK_F10, extendedKey(68)},
    };
    for (const auto& c : cases) EXPECT_EQ(specialKeyOf(keysym(c.code)), c.key) << SDL_GetKeyName(c.code);
    // Printable keys arrive as typed text, never twice.
    EXPECT_FALSE(specialKeyOf(keysym(SDLK_a)));
    EXPECT_FALSE(specialKeyOf(keysym(SDLK_F11)));
}

TEST(WindowKeys, WindowCommandsAreNotPcKeys) {
    EXPECT_EQ(windowCommandOf(keysym(SDLK_RETURN, KMOD_LALT)), WindowCommand::toggleFullscreen);
    EXPECT_EQ(windowCommandOf(keysym(SDLK_F5, KMOD_RCTRL)), WindowCommand::screenshot);
    EXPECT_EQ(windowCommandOf(keysym(SDLK_F11)), WindowCommand::nextPhosphor);
    EXPECT_EQ(windowCommandOf(keysym(SDLK_RETURN)), WindowCommand::none);
    EXPECT_EQ(windowCommandOf(keysym(SDLK_F5)), WindowCommand::none);
}

TEST(WindowKeys, TypedTextBecomesCp437Keys) {
    EXPECT_EQ(typedKeysOf("a{"), (std::vector<KeyText>{"a", "{"}));
    EXPECT_EQ(typedKeysOf("\xC2\xB0x"), (std::vector<KeyText>{"\xF8", "x"}));
    // A character the code page lacks is dropped, the rest kept.
    EXPECT_EQ(typedKeysOf("\xE2\x82\xAC" "b"), (std::vector<KeyText>{"b"}));
    EXPECT_TRUE(typedKeysOf("").empty());
    EXPECT_TRUE(typedKeysOf(nullptr).empty());
}

}  // namespace
}  // namespace orr
