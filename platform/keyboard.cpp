// The keyboard's reads through the console and the function-key trap.
#include "platform/keyboard.h"

namespace orr {

namespace {
constexpr int functionKeys = 10;

// The function key 1-10 that a key text is, or 0.
int functionKeyOf(const KeyText& key) {
    if (key.size() != 2 || key[0] != '\0') return 0;
    const int code = static_cast<unsigned char>(key[1]);
    return code >= scan::f1 && code < scan::f1 + functionKeys ? code - scan::f1 + 1 : 0;
}
}  // namespace

void Keyboard::deliverTrappedKey() {
    if (trappedKey_ == 0) return;
    pendingKey_ = trappedKey_;
    trappedKey_ = 0;
}

std::optional<KeyText> Keyboard::readKey(KeyWait wait) {
    deliverTrappedKey();
    std::optional<KeyText> key = console_.nextKey(display_, wait);
    if (!key) return std::nullopt;
    if (armed_) {
        if (const int f = functionKeyOf(*key)) {
            // Recorded at once; it becomes pendingKey at the next boundary,
            // which is this very read's return.
            trappedKey_ = f;
            deliverTrappedKey();
            return std::nullopt;
        }
    }
    return key;
}

KeyText Keyboard::pollKey() { return readKey(KeyWait::idle).value_or(KeyText{}); }

KeyText Keyboard::pollKeyBusy() { return readKey(KeyWait::busy).value_or(KeyText{}); }

KeyText Keyboard::waitKey() {
    for (;;)
        if (auto key = readKey(KeyWait::block)) return *key;
}

int Keyboard::pendingKey() {
    deliverTrappedKey();
    return pendingKey_;
}

void Keyboard::clearPendingKey() {
    deliverTrappedKey();
    pendingKey_ = 0;
}

void Keyboard::frameDone() {
    deliverTrappedKey();
    console_.frameDone(display_);
}

}  // namespace orr
