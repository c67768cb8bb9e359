// The one key-loop driver of the main menu, the data pages and the graphic
// views: keys are polled without waiting, each found in the loop's table of
// {key, action} rows, and a pending function key ends the loop.
#pragma once

#include <span>

#include "platform/key_text.h"
#include "platform/machine.h"

namespace orr {

// A key a loop answers: a letter, the same in either case, or an extended key
// by its scan code.
struct LoopKey {
    char letter = 0;             // 'A' to 'Z'; 0 for an extended key
    unsigned char scanCode = 0;  // for an extended key
};

constexpr LoopKey letter(char upperCase) { return {upperCase, 0}; }
constexpr LoopKey extended(unsigned char scanCode) { return {0, scanCode}; }

constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool isKey(LoopKey want, const KeyText& key) {
    if (want.letter != 0) return key.size() == 1 && upperCase(key[0]) == want.letter;
    return key.size() == 2 && key[0] == '\0' && static_cast<unsigned char>(key[1]) == want.scanCode;
}

// Whether a key's action drew the view again: function keys pressed while it
// did so are then dropped, as they are for a screen that has just been drawn.
enum class AfterKey { keepFunctionKey, dropFunctionKey };

template <class Context>
struct KeyAction {
    LoopKey key;
    void (*action)(Context&);
    AfterKey after;
};

// Clears pendingKey, then handles key after key until a function key is
// pending and returns it (1-10). Keys with no row are read and discarded.
template <class Context>
int runKeyLoop(Machine& pc, Context& context, std::span<const KeyAction<Context>> actions) {
    pc.clearPendingKey();
    for (;;) {
        const KeyText key = pc.pollKey();
        if (const int pending = pc.pendingKey(); pending != 0) return pending;
        for (const KeyAction<Context>& row : actions) {
            if (!isKey(row.key, key)) continue;
            row.action(context);
            if (row.after == AfterKey::dropFunctionKey) pc.clearPendingKey();
            break;
        }
    }
}

}  // namespace orr
