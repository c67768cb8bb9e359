// Key scripts: the text that stands for the keys a headless run (or the start
// of a window session) types, with tokens for special keys, idling and shots.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/key_text.h"

namespace orr {

// One key press, as the keyboard delivers it.
struct ScriptKey {
    KeyText key;
    bool operator==(const ScriptKey&) const = default;
};

// The next `polls` keyboard polls that do not wait find no key.
struct ScriptIdle {
    long polls = 0;
    bool operator==(const ScriptIdle&) const = default;
};

// Save the screen as it stands under this name (letters, digits, '-', '_').
struct ScriptShot {
    std::string name;
    bool operator==(const ScriptShot&) const = default;
};

using KeyScriptItem = std::variant<ScriptKey, ScriptIdle, ScriptShot>;

struct KeyScript {
    std::vector<KeyScriptItem> items;
    std::string error;  // empty when the whole text was understood
    bool ok() const { return error.empty(); }
};

// The largest {IDLE n} count a script may give.
inline constexpr long maxIdlePolls = 1'000'000'000;
// The longest {SHOT name}, so the file names stay within every file system.
inline constexpr std::size_t maxShotNameLength = 100;

// Reads a script. Printable characters are keys (UTF-8 characters are typed
// as their code page 437 byte); line ends and other control characters are
// ignored; tokens: {F1}..{F10}, {ENTER}, {ESC}, {BS}, {UP}, {DOWN}, {LEFT},
// {RIGHT}, {IDLE n}, {SHOT name} and {{ for a literal brace. Token words may
// be written in any letter case. On a fault `error` says what and where, in
// one line, and `items` holds what came before it.
KeyScript parseKeyScript(std::string_view text);

}  // namespace orr
