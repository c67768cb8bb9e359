// The tokens of terminal input: CSI and SS3 sequences, strings (DCS, OSC, APC,
// SOS, PM), UTF-8 characters and single bytes; each passed on whole or dropped.
#include "platform/terminal/terminal_input_filter.h"

#include <algorithm>

namespace orr {
namespace {

constexpr unsigned char escape = 0x1B, bell = 0x07;
constexpr std::size_t held = 0;  // a token cut short: nothing taken yet
// The largest number a key's sequence holds (a character's code in CSI u);
// libtermkey is given none larger (a longer one crashed it).
constexpr long largestParameter = 0x10FFFF;

bool inRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }
bool isFinal(unsigned char c) { return inRange(c, 0x40, 0x7E); }
bool isParameter(unsigned char c) { return inRange(c, 0x30, 0x3F); }
bool isIntermediate(unsigned char c) { return inRange(c, 0x20, 0x2F); }
bool isPrivateMarker(unsigned char c) { return inRange(c, 0x3C, 0x3F); }
// The introducers of the strings that run to a string terminator.
bool opensString(unsigned char c) { return c == 'P' || c == ']' || c == '_' || c == 'X' || c == '^'; }

unsigned char at(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

// The length of the UTF-8 character that `lead` opens; 0 for a byte that opens none.
std::size_t utf8Length(unsigned char lead) {
    if (inRange(lead, 0xC2, 0xDF)) return 2;
    if (inRange(lead, 0xE0, 0xEF)) return 3;
    if (inRange(lead, 0xF0, 0xF4)) return 4;
    return 0;
}

struct Token {
    std::size_t size = held;  // bytes taken; `held` while the token is cut short
    bool keep = false;        // passed on, or else dropped
    bool escapeKey = false;   // the Escape key alone (its one byte taken)
};

constexpr Token escapeAlone{1, false, true};

Token utf8Token(std::string_view bytes, std::size_t i);

// ESC [ ... at `start`: passed when it is parameters and a final byte, as the
// keys send; dropped with intermediates or parameters after them, with a
// number above largestParameter, with a
// private marker (< = > ?: reports, never keys, and ESC [ < P gives libtermkey
// a key it leaves unset), or when another byte breaks it off.
// "ESC [ [ A" to "ESC [ [ E" are the Linux console's F1 to F5 (another letter
// there gives libtermkey a key it leaves unset).
Token csi(std::string_view bytes, std::size_t start) {
    const std::size_t first = start + 2;
    if (first < bytes.size() && bytes[first] == '[') {
        if (first + 1 >= bytes.size()) return {};
        const unsigned char letter = at(bytes, first + 1);
        return Token{isFinal(letter) ? std::size_t{4} : std::size_t{3}, letter >= 'A' && letter <= 'E'};
    }
    bool intermediate = false, malformed = first < bytes.size() && isPrivateMarker(at(bytes, first));
    long number = 0;  // the parameter being read, held below a bound
    for (std::size_t j = first; j < bytes.size(); ++j) {
        const unsigned char c = at(bytes, j);
        if (c >= '0' && c <= '9') {
            number = std::min(largestParameter + 1, number * 10 + (c - '0'));
            malformed = malformed || number > largestParameter;
        } else {
            number = 0;
        }
        if (isFinal(c)) {
            // A bare ESC [ M is followed by three raw bytes of a mouse report.
            const bool mouse = c == 'M' && j == first;
            return {j + 1 - start, !intermediate && !malformed && !mouse};
        }
        if (isIntermediate(c)) intermediate = true;
        else if (isParameter(c)) malformed = malformed || intermediate;
        else return {j - start, false};
    }
    return {};
}

// A token at `i` that opens with Escape.
Token escapeToken(std::string_view bytes, std::size_t i) {
    if (i + 1 >= bytes.size()) return {};
    const unsigned char next = at(bytes, i + 1);
    if (next == '[') return csi(bytes, i);
    if (next == 'O') {
        if (i + 2 >= bytes.size()) return {};
        return isFinal(at(bytes, i + 2)) ? Token{3, true} : Token{2, false};
    }
    // Alt with the key that follows, or Escape alone before another Escape
    // or before a byte that is dropped.
    if (next == escape) return escapeAlone;
    if (next < 0x80) return {2, true};
    const Token character = utf8Token(bytes, i + 1);
    if (character.size == held) return {};
    return character.keep ? Token{1 + character.size, true} : escapeAlone;
}

Token utf8Token(std::string_view bytes, std::size_t i) {
    const std::size_t length = utf8Length(at(bytes, i));
    if (length == 0) return {1, false};  // a C1 control or a byte that is not UTF-8
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= bytes.size()) return {};
        if (!inRange(at(bytes, i + k), 0x80, 0xBF)) return {1, false};
    }
    return {length, true};
}

}  // namespace

std::size_t TerminalInputFilter::skip(std::string_view bytes, std::size_t i) {
    const unsigned char c = at(bytes, i);
    if (skip_ == Skip::csi) {
        if (isParameter(c) || isIntermediate(c)) return 1;
        skip_ = Skip::none;
        return isFinal(c) ? 1 : 0;
    }
    if (c == bell) {
        skip_ = Skip::none;
        return 1;
    }
    if (c != escape) return 1;
    if (i + 1 >= bytes.size()) return held;
    skip_ = Skip::none;  // a string ends at ST, or where another sequence starts
    return bytes[i + 1] == '\\' ? 2 : 0;
}

// Takes the token at `i`: returns the bytes taken, `held` when it is cut short.
std::size_t TerminalInputFilter::step(std::string_view bytes, std::size_t i, InputPieces& out, bool final) {
    if (skip_ != Skip::none) {
        const std::size_t taken = skip(bytes, i);
        if (taken != held) return taken;
        if (skip_ != Skip::none) {
            // An Escape ends the input inside a string: ST may follow.
            if (!final) return held;
            skip_ = Skip::none;
            return bytes.size() - i;
        }
        // The skipped sequence ended here: this byte opens a token of its own.
    }
    const unsigned char c = at(bytes, i);
    if (c == escape && i + 1 < bytes.size() && opensString(at(bytes, i + 1))) {
        skip_ = Skip::string;
        return 2;
    }
    Token token = c == escape ? escapeToken(bytes, i) : c < 0x80 ? Token{1, true} : utf8Token(bytes, i);
    if (token.size == held && bytes.size() - i > maxSequence) {
        skip_ = Skip::csi;  // only a CSI grows this long
        token = {bytes.size() - i, false};
    }
    if (token.size == held && final) {
        // The wait is over: Escape, or Escape and O, are keys as they stand;
        // the start of a longer sequence or of a character gives nothing.
        const std::size_t rest = bytes.size() - i;
        const bool escapeKey =
            c == escape && (rest == 1 || (rest == 2 && bytes[i + 1] == 'O') || utf8Length(at(bytes, i + 1)) > 0);
        token = escapeKey ? escapeAlone : Token{rest, false};
    }
    if (token.escapeKey) {
        out.push_back({true, {}});
    } else if (token.keep) {
        if (out.empty() || out.back().escapeKey) out.push_back({});
        out.back().bytes.append(bytes.substr(i, token.size));
    }
    return token.size;
}

InputPieces TerminalInputFilter::pass(std::string_view input) {
    held_.append(input);
    InputPieces out;
    std::size_t i = 0;
    while (i < held_.size()) {
        const std::size_t taken = step(held_, i, out, false);
        if (taken == held) break;
        i += taken;
    }
    held_.erase(0, i);
    return out;
}

InputPieces TerminalInputFilter::flush() {
    InputPieces out;
    for (std::size_t i = 0; i < held_.size();) i += step(held_, i, out, true);
    held_.clear();
    skip_ = Skip::none;
    return out;
}

}  // namespace orr
