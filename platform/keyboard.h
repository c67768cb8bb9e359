// The emulated PC's keyboard: reads through the console (a key loop's poll, a
// long loop's poll, a wait), and the function-key trap that turns F1-F10 into
// a pending key once armed.
#pragma once

#include <optional>

#include "platform/console.h"
#include "platform/display_state.h"
#include "platform/key_text.h"

namespace orr {

class Keyboard {
public:
    // The console is shown `display` at every read.
    Keyboard(Console& console, const DisplayState& display) : console_(console), display_(display) {}

    KeyText pollKey();      // a key loop's read without waiting
    KeyText pollKeyBusy();  // a long loop's read without waiting (never idles)
    KeyText waitKey();      // waits for a key; trapped function keys do not end it
    void arm() { armed_ = true; }  // from now on F1-F10 become pendingKey instead of keys
    bool armed() const { return armed_; }
    int pendingKey();       // 0, or the function key 1-10 pressed last
    void clearPendingKey();
    void frameDone();       // a continuous-stepping frame is complete

private:
    std::optional<KeyText> readKey(KeyWait wait);  // nothing when none came or it was trapped
    void deliverTrappedKey();

    Console& console_;
    const DisplayState& display_;
    bool armed_ = false;
    int pendingKey_ = 0;
    int trappedKey_ = 0;
};

}  // namespace orr
