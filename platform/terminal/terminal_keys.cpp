// libtermkey's keys as PC keys: function keys as scan codes, the cursor
// keys, Return, Escape, Backspace and typed text in code page 437.
#include "platform/terminal/terminal_keys.h"

#include <termkey.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "platform/cp437.h"

namespace orr {
namespace {

constexpr int functionKeys = 10;
constexpr std::size_t bufferBytes = 64 * 1024;
constexpr unsigned char enter = '\r', escape = 0x1B, backspace = '\b', tab = '\t';

TerminalKey pc(KeyText key) { return {TerminalCommand::none, std::move(key)}; }
TerminalKey command(TerminalCommand c) { return {c, {}}; }

// xterm's terminfo names Ctrl+F5 F29 (F13 to F24 with Shift, F25 to F36 with Ctrl).
constexpr int ctrlF5AsNamed = 29;

std::optional<TerminalKey> functionKey(const TermKeyKey& key) {
    const int number = key.code.number;
    const bool ctrl = (key.modifiers & TERMKEY_KEYMOD_CTRL) != 0;
    if ((ctrl && number == 5) || number == ctrlF5AsNamed || number == 12) return command(TerminalCommand::screenshot);
    if (number == 11) return command(TerminalCommand::nextPhosphor);
    if (number >= 1 && number <= functionKeys && !ctrl)
        return pc(extendedKey(static_cast<unsigned char>(scan::f1 + number - 1)));
    return std::nullopt;
}

struct SymbolKey {
    TermKeySym sym;
    unsigned char character;  // the PC key's character, or 0 for an extended key
    unsigned char scanCode;
};

constexpr std::array<SymbolKey, 10> symbolKeys{{
    {TERMKEY_SYM_ENTER, enter, 0}, {TERMKEY_SYM_KPENTER, enter, 0}, {TERMKEY_SYM_ESCAPE, escape, 0},
    {TERMKEY_SYM_BACKSPACE, backspace, 0}, {TERMKEY_SYM_DEL, backspace, 0}, {TERMKEY_SYM_TAB, tab, 0},
    {TERMKEY_SYM_UP, 0, scan::up}, {TERMKEY_SYM_DOWN, 0, scan::down},
    {TERMKEY_SYM_LEFT, 0, scan::left}, {TERMKEY_SYM_RIGHT, 0, scan::right},
}};

// An enumeration libtermkey may leave unset in a key it made nothing of,
// read as the number it holds (loading it as the enumeration could be UB).
template <typename Enumeration>
int numberOf(const Enumeration& value) {
    static_assert(sizeof value == sizeof(int));
    int number = 0;
    std::memcpy(&number, &value, sizeof number);
    return number;
}

// Keys the PC program has no use for (Home, Insert, ...) give nothing.
std::optional<TerminalKey> symbolKey(const TermKeyKey& key) {
    const int sym = numberOf(key.code.sym);
    if (sym == TERMKEY_SYM_SPACE) return pc(" ");
    for (const SymbolKey& symbol : symbolKeys)
        if (symbol.sym == sym)
            return pc(symbol.character != 0 ? KeyText(1, static_cast<char>(symbol.character))
                                            : extendedKey(symbol.scanCode));
    return std::nullopt;
}

std::optional<TerminalKey> textKey(const TermKeyKey& key) {
    if ((key.modifiers & TERMKEY_KEYMOD_CTRL) != 0) {
        // Terminals whose Backspace sends ^H (the Linux console's terminfo says ^?).
        if (key.code.codepoint == 'h' || key.code.codepoint == 'H') return pc(KeyText(1, static_cast<char>(backspace)));
        if (key.code.codepoint == 'p' || key.code.codepoint == 'P') return command(TerminalCommand::nextPhosphor);
        if (key.code.codepoint == 's' || key.code.codepoint == 'S') return command(TerminalCommand::screenshot);
        return std::nullopt;
    }
    if (key.code.codepoint < 0x20 || key.code.codepoint > 0x10FFFF) return std::nullopt;
    const auto byte = unicodeToCp437(static_cast<char32_t>(key.code.codepoint));
    if (!byte || *byte < 0x20) return std::nullopt;
    return pc(KeyText(1, static_cast<char>(*byte)));
}

// What one decoded key gives; Alt with a key (Escape read together with the
// next key) is Escape and then that key, as the PC would have seen them.
void appendKeys(const TermKeyKey& key, std::vector<TerminalKey>& out) {
    std::optional<TerminalKey> decoded;
    TermKeyKey plain = key;
    plain.modifiers &= ~TERMKEY_KEYMOD_ALT;
    // Only a type libtermkey has is taken.
    const int type = numberOf(key.type);
    if (type < TERMKEY_TYPE_UNKNOWN_CSI || type > TERMKEY_TYPE_OSC) return;
    switch (key.type) {
        case TERMKEY_TYPE_FUNCTION: decoded = functionKey(plain); break;
        case TERMKEY_TYPE_KEYSYM: decoded = symbolKey(plain); break;
        case TERMKEY_TYPE_UNICODE: decoded = textKey(plain); break;
        case TERMKEY_TYPE_MOUSE: case TERMKEY_TYPE_POSITION: case TERMKEY_TYPE_MODEREPORT:
        case TERMKEY_TYPE_DCS: case TERMKEY_TYPE_OSC: case TERMKEY_TYPE_UNKNOWN_CSI: break;
    }
    if (!decoded) return;
    if ((key.modifiers & TERMKEY_KEYMOD_ALT) != 0 && decoded->command == TerminalCommand::none)
        out.push_back(pc(KeyText(1, static_cast<char>(escape))));
    out.push_back(std::move(*decoded));
}

}  // namespace

struct KeyDecoder::Handle {
    TermKey* termkey = nullptr;
    ~Handle() {
        if (termkey) termkey_destroy(termkey);
    }
};

KeyDecoder::KeyDecoder(const char* term) : handle_(std::make_unique<Handle>()) {
    handle_->termkey = termkey_new_abstract(term ? term : "xterm",
                                            TERMKEY_FLAG_UTF8 | TERMKEY_FLAG_CONVERTKP | TERMKEY_FLAG_NOTERMIOS);
    if (!handle_->termkey) throw std::bad_alloc();
    termkey_set_canonflags(handle_->termkey, termkey_get_canonflags(handle_->termkey) | TERMKEY_CANON_DELBS);
    termkey_set_buffer_size(handle_->termkey, bufferBytes);
}

KeyDecoder::~KeyDecoder() = default;

void KeyDecoder::push(std::string_view bytes) {
    for (InputPiece& piece : filter_.pass(bytes)) pending_.push_back(std::move(piece));
}

// Each piece is whole keys, so libtermkey is left holding nothing: what it
// would wait on is forced out before the next piece comes.
void KeyDecoder::decode(const InputPiece& piece, std::vector<TerminalKey>& keys) {
    if (piece.escapeKey) {
        keys.push_back(pc(KeyText(1, static_cast<char>(escape))));
        return;
    }
    std::string_view bytes = piece.bytes;
    while (!bytes.empty()) {
        // Bytes beyond a full buffer wait for the keys before them to be taken.
        const std::size_t room = std::max<std::size_t>(1, termkey_get_buffer_remaining(handle_->termkey));
        const std::size_t pushed = termkey_push_bytes(handle_->termkey, bytes.data(), std::min(bytes.size(), room));
        bytes.remove_prefix(std::min(bytes.size(), std::max<std::size_t>(pushed, 1)));
        for (bool force : {false, true}) {
            for (;;) {
                TermKeyKey key{};
                const TermKeyResult result =
                    force ? termkey_getkey_force(handle_->termkey, &key) : termkey_getkey(handle_->termkey, &key);
                if (result != TERMKEY_RES_KEY) break;
                appendKeys(key, keys);
            }
        }
    }
}

std::vector<TerminalKey> KeyDecoder::take(bool force) {
    if (force)
        for (InputPiece& piece : filter_.flush()) pending_.push_back(std::move(piece));
    std::vector<TerminalKey> keys;
    for (const InputPiece& piece : pending_) decode(piece, keys);
    pending_.clear();
    waiting_ = filter_.holding();
    return keys;
}

int KeyDecoder::waitMilliseconds() const { return termkey_get_waittime(handle_->termkey); }

}  // namespace orr
