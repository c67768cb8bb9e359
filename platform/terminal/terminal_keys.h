// Keys from a terminal: its bytes decoded by libtermkey (xterm, VT220, the
// Linux console, tmux, screen) into the emulated PC's key texts and the
// front end's own commands.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/key_text.h"
#include "platform/terminal/terminal_input_filter.h"

namespace orr {

// The front end's own keys, kept from the program: F11 or Ctrl+P turns the
// monochrome phosphor, Ctrl+F5, F12 or Ctrl+S saves a screenshot.
enum class TerminalCommand { none, nextPhosphor, screenshot };

struct TerminalKey {
    TerminalCommand command = TerminalCommand::none;
    KeyText key;  // the PC key when `command` is none
};

class KeyDecoder {
public:
    // Decodes what a terminal of type `term` sends (its terminfo entry,
    // plus the sequences every ANSI terminal sends), UTF-8 text.
    explicit KeyDecoder(const char* term);
    ~KeyDecoder();
    KeyDecoder(const KeyDecoder&) = delete;
    KeyDecoder& operator=(const KeyDecoder&) = delete;

    // Takes bytes read from the terminal (at most maxPush at a time).
    void push(std::string_view bytes);
    static constexpr std::size_t maxPush = 4096;
    // The keys of the bytes pushed so far. A sequence cut short (a lone
    // Escape, or the start of one) waits for more bytes until `force`,
    // when it is taken as it stands.
    std::vector<TerminalKey> take(bool force);
    // Bytes are held that may be the start of a sequence.
    bool waiting() const { return waiting_; }
    // How long to wait for the rest of a sequence before forcing it, in ms.
    int waitMilliseconds() const;

private:
    void decode(const InputPiece& piece, std::vector<TerminalKey>& keys);

    struct Handle;
    std::unique_ptr<Handle> handle_;
    TerminalInputFilter filter_;
    InputPieces pending_;  // passed by the filter, not yet decoded
    bool waiting_ = false;
};

}  // namespace orr
