// The seam between the machine and its front ends (the window, the headless
// runner and any other): a front end delivers key presses, sounds the beep and
// shows the display, which it sees only as the machine's read-only DisplayState.
#pragma once

#include <optional>

#include "platform/key_text.h"

namespace orr {

struct DisplayState;

enum class KeyWait {
    idle,  // a key loop's poll: with no key waiting the front end may wait up to about one frame
    busy,  // a poll inside a long loop (stepping, plotting): return at once
    block  // wait until a key arrives
};

class Console {
public:
    virtual ~Console() = default;
    // The next key press as key text (one character, or a zero byte and the
    // scan code), or nothing when no key is there. Throws ProgramQuit when the
    // input has ended (a used-up key script headless, a closed window).
    // `display` is the machine's display as it stands, for the front end to show.
    virtual std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) = 0;
    virtual void beep() = 0;
    // One frame of continuous stepping is drawn: the window shows it and paces.
    virtual void frameDone(const DisplayState& /*display*/) {}
};

}  // namespace orr
