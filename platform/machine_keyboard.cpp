// The machine's keyboard: reads through the console, the function-key trap,
// line entry with echo, and the beep.
#include "platform/machine.h"

namespace orr {

namespace {
constexpr char backspace = 8;
constexpr char carriageReturn = 13;
constexpr int functionKeys = 10;

// The function key 1-10 that a key text is, or 0.
int functionKeyOf(const KeyText& key) {
    if (key.size() != 2 || key[0] != '\0') return 0;
    const int code = static_cast<unsigned char>(key[1]);
    return code >= scan::f1 && code < scan::f1 + functionKeys ? code - scan::f1 + 1 : 0;
}

bool isPrintable(const KeyText& key) {
    if (key.size() != 1) return false;
    const auto c = static_cast<unsigned char>(key[0]);
    return c >= 32 && c != 127;
}
}  // namespace

void Machine::deliverTrappedKey() {
    if (trappedKey_ == 0) return;
    pendingKey_ = trappedKey_;
    trappedKey_ = 0;
}

std::optional<KeyText> Machine::readKey(KeyWait wait) {
    deliverTrappedKey();
    std::optional<std::string> key = console_.nextKey(screen_, wait);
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

KeyText Machine::pollKey() { return readKey(KeyWait::idle).value_or(KeyText{}); }

KeyText Machine::pollKeyBusy() { return readKey(KeyWait::busy).value_or(KeyText{}); }

KeyText Machine::waitUntrappedKey() {
    for (;;)
        if (auto key = readKey(KeyWait::block)) return *key;
}

KeyText Machine::waitKey() { return waitUntrappedKey(); }

std::string Machine::readLine() {
    // Front ends show the cursor while a line is typed; a quit thrown out of
    // the read leaves the flag down as well.
    struct LineEntry {
        bool& flag;
        explicit LineEntry(bool& f) : flag(f) { flag = true; }
        ~LineEntry() { flag = false; }
        LineEntry(const LineEntry&) = delete;
        LineEntry& operator=(const LineEntry&) = delete;
    } entry(screen_.lineEntry);
    std::string line;
    const int startColumn = screen_.cursorColumn;
    const auto room = static_cast<std::size_t>(columns - startColumn + 1);
    for (;;) {
        const KeyText key = waitUntrappedKey();
        if (key.size() == 1 && key[0] == carriageReturn) break;
        if (key.size() == 1 && key[0] == backspace) {
            if (line.empty()) continue;
            line.pop_back();
            screen_.cursorColumn = startColumn + static_cast<int>(line.size());
            const int row = screen_.cursorRow;
            print(" ");
            locate(row, startColumn + static_cast<int>(line.size()));
            continue;
        }
        if (!isPrintable(key) || line.size() >= room) continue;
        const int row = screen_.cursorRow;
        line += key;
        print(key);
        // The entry never runs past its row: after column 80 the cursor stays there.
        if (screen_.cursorRow != row) locate(row, columns);
    }
    screen_.cursorColumn = 1;
    if (screen_.cursorRow <= rows) ++screen_.cursorRow;
    return line;
}

void Machine::armFunctionKeys() { armed_ = true; }

int Machine::pendingKey() {
    deliverTrappedKey();
    return pendingKey_;
}

void Machine::clearPendingKey() {
    deliverTrappedKey();
    pendingKey_ = 0;
}

void Machine::frameDone() {
    deliverTrappedKey();
    console_.frameDone(screen_);
}

void Machine::beep() {
    ++screen_.beeps;
    console_.beep();
}

}  // namespace orr
