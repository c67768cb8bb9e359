// What a front end (the window or the headless runner) does for the machine:
// deliver key presses, sound the beep and show finished animation frames.
#pragma once

#include <optional>
#include <string>

namespace orr {

class Machine;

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
    virtual std::optional<std::string> nextKey(Machine& machine, KeyWait wait) = 0;
    virtual void beep() = 0;
    // One frame of continuous stepping is drawn: the window shows it and paces.
    virtual void frameDone(Machine& /*machine*/) {}
};

}  // namespace orr
