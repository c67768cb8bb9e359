// Line entry with echo: printable keys are typed, Backspace erases, Return ends.
#include "platform/line_entry.h"

namespace orr {

namespace {
constexpr char backspace = 8;
constexpr char carriageReturn = 13;

bool isPrintable(const KeyText& key) {
    if (key.size() != 1) return false;
    const auto c = static_cast<unsigned char>(key[0]);
    return c >= 32 && c != 127;
}

// Front ends show the cursor while a line is typed; a quit thrown out of the
// read leaves the flag down as well.
class LineEntryShown {
public:
    explicit LineEntryShown(bool& flag) : flag_(flag) { flag_ = true; }
    ~LineEntryShown() { flag_ = false; }
    LineEntryShown(const LineEntryShown&) = delete;
    LineEntryShown& operator=(const LineEntryShown&) = delete;

private:
    bool& flag_;
};
}  // namespace

std::string readLine(Keyboard& keyboard, TextScreen& text, DisplayState& screen) {
    const LineEntryShown shown(screen.lineEntry);
    constexpr int columns = DisplayState::columns;
    std::string line;
    const int startColumn = screen.cursorColumn;
    const auto room = static_cast<std::size_t>(columns - startColumn + 1);
    for (;;) {
        const KeyText key = keyboard.waitKey();
        if (key.size() == 1 && key[0] == carriageReturn) break;
        if (key.size() == 1 && key[0] == backspace) {
            if (line.empty()) continue;
            line.pop_back();
            screen.cursorColumn = startColumn + static_cast<int>(line.size());
            const int row = screen.cursorRow;
            text.print(" ");
            text.locate(row, startColumn + static_cast<int>(line.size()));
            continue;
        }
        if (!isPrintable(key) || line.size() >= room) continue;
        const int row = screen.cursorRow;
        line += key;
        text.print(key);
        // The entry never runs past its row: after column 80 the cursor stays there.
        if (screen.cursorRow != row) text.locate(row, columns);
    }
    screen.cursorColumn = 1;
    if (screen.cursorRow <= DisplayState::rows) ++screen.cursorRow;
    return line;
}

}  // namespace orr
