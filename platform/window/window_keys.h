// The window's keyboard: SDL key presses and typed text as the emulated PC's
// key texts, and the window's own keys (full screen, screenshot, phosphor).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/key_text.h"

namespace orr {

enum class WindowCommand { none, toggleFullscreen, screenshot, nextPhosphor };

// The window's own command a key press gives (Alt+Enter, Ctrl+F5, F11), if any.
WindowCommand windowCommandOf(const SDL_Keysym& key);

// The PC key a press gives when it is not a printable character: Return 13,
// Esc 27, Backspace 8, the cursor keys and F1-F10 as a zero byte and scan code.
std::optional<KeyText> specialKeyOf(const SDL_Keysym& key);

// The PC keys of a piece of typed text (UTF-8): one CP437 character each;
// characters the code page lacks are dropped.
std::vector<KeyText> typedKeysOf(const char* utf8);

}  // namespace orr
