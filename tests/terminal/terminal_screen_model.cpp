// The terminal model of the tests.
#include "terminal_screen_model.h"

#include <cstdlib>

namespace orr::test {
namespace {

// Replays terminal output onto a grid of cells. play walks the text, handing control sequences to
// csi and printable characters to put; csi splits its parameters here, moves the cursor, clears
// the grid or lets sgr change the pen, and put stamps the pen at the cursor. Pen and cursor last
// between calls, so the order of the output matters. An empty parameter reads as 0, and the list
// has at least one entry, which csi relies on for n[0].
std::vector<int> numbersOf(std::string_view parameters) {
    std::vector<int> numbers;
    std::string current;
    for (char c : parameters) {
        if (c == ';') {
            numbers.push_back(current.empty() ? 0 : std::atoi(current.c_str()));
            current.clear();
        } else {
            current += c;
        }
    }
    numbers.push_back(current.empty() ? 0 : std::atoi(current.c_str()));
    return numbers;
}

// One UTF-8 character from `text` at `i`, moving `i` past it.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The lead byte keeps 5, 4 or 3 value bits for one, two or three further bytes, and each of
    // those adds six. E2 96 88 gives 2, then 0x96, then 0x2588, the full block.
    char32_t value = extra == 0 ? lead : lead & (0x3Fu >> extra);
    ++i;
    while (extra-- > 0 && i < text.size()) value = (value << 6) | (byte(i++) & 0x3Fu);
    return value;
}

}  // namespace

void ScreenModel::sgr(const std::vector<int>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        if (n == 0) pen_ = TerminalCell{U' ', 7, 0, false};
        else if (n == 5) pen_.blink = true;
        else if (n == 25) pen_.blink = false;
        else if (n >= 30 && n <= 37) pen_.fg = static_cast<std::uint8_t>(n - 30);
        else if (n >= 90 && n <= 97) pen_.fg = static_cast<std::uint8_t>(n - 90 + 8);
        else if (n >= 40 && n <= 47) pen_.bg = static_cast<std::uint8_t>(n - 40);
        else if (n >= 100 && n <= 107) pen_.bg = static_cast<std::uint8_t>(n - 100 + 8);
        else if (n == 39) pen_.fg = 7;
        else if (n == 49) pen_.bg = 0;
        else if ((n == 38 || n == 48) && i + 2 < numbers.size() && numbers[i + 1] == 5) {
            // tmux writes colours 8-15 as 256-colour indexes when asked for them that way.
            const auto colour = static_cast<std::uint8_t>(numbers[i + 2] & 15);
            (n == 38 ? pen_.fg : pen_.bg) = colour;
            // Steps over the 5 and the index; otherwise the 5 in 38;5;11 would be read again as
            // blink.
            i += 2;
        }
    }
}

void ScreenModel::csi(std::string_view parameters, char command) {
    if (parameters == "?25" && (command == 'h' || command == 'l')) {
        cursorShown_ = command == 'h';
        return;
    }
    if (!parameters.empty() && parameters.front() == '?') return;  // other modes do not change cells
    const std::vector<int> n = numbersOf(parameters);
    switch (command) {
        case 'm': sgr(n); break;
        case 'H':
            // Positions count from 1 in the sequence and from 0 here, and a missing or zero number
            // means 1: "5;10" gives row 4, column 9, and an empty one the top left corner.
            row_ = (n.size() > 0 && n[0] > 0 ? n[0] : 1) - 1;
            column_ = (n.size() > 1 && n[1] > 0 ? n[1] : 1) - 1;
            break;
        case 'C': column_ += n[0] > 0 ? n[0] : 1; break;
        case 'J':
            for (TerminalCell& cell : frame_.cells) cell = TerminalCell{U' ', 7, pen_.bg, false};
            break;
        default: break;
    }
}

void ScreenModel::put(char32_t ch) {
    // Cursor moves are not clamped, so a position outside the grid is possible and writes nothing.
    if (frame_.contains(row_, column_)) {
        TerminalCell cell = pen_;
        cell.ch = ch;
        frame_.at(row_, column_) = cell;
    }
    // The cursor stops at the last column instead of wrapping, so a full row does not spill into
    // the next.
    if (column_ + 1 < frame_.columns) ++column_;
}

void ScreenModel::play(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            std::size_t end = i + 2;
            while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7E)) ++end;
            // A sequence without its final byte ends the replay, leaving the screen as drawn so
            // far.
            if (end >= text.size()) return;
            csi(text.substr(i + 2, end - i - 2), text[end]);
            i = end + 1;
        } else if (text[i] == '\x1b') {
            i += 2;  // a two-byte escape (keypad modes): no cells change
        } else if (text[i] == '\n') {
            // A newline also returns to the first column, since captured lines end without a
            // carriage return.
            ++row_;
            column_ = 0;
            ++i;
        } else if (text[i] == '\r') {
            column_ = 0;
            ++i;
        } else {
            put(decodeUtf8(text, i));
        }
    }
}

ScreenModel ScreenModel::fromCapture(std::string_view capture, int columns, int rows) {
    ScreenModel screen(columns, rows);
    screen.pen_ = TerminalCell{U' ', 7, 0, false};
    // capture-pane ends lines with a newline and leaves trailing blanks out;
    // the pen carries on into the next line as tmux expects.
    screen.play(capture);
    return screen;
}

}  // namespace orr::test
