// Terminal input made safe for libtermkey: control sequences no key sends are
// dropped whole before the key decoder sees them (a CSI with an intermediate
// byte crashes libtermkey 0.22), and bytes that are not UTF-8 are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orr {

// What goes on to the key decoder: bytes that are whole keys, or Escape alone.
// An Escape is never given to libtermkey on its own, where bytes that come
// later (and are not seen with it here) could join it into a sequence.
struct InputPiece {
    bool escapeKey = false;  // the Escape key, read alone
    std::string bytes;       // otherwise whole keys for the decoder
    bool operator==(const InputPiece&) const = default;
};
using InputPieces = std::vector<InputPiece>;

class TerminalInputFilter {
public:
    // What of `input` (after what came before) may go on now; a sequence or
    // character cut short is held until the rest comes.
    InputPieces pass(std::string_view input);
    // What is held, made safe, when the rest will not come (the wait is over).
    InputPieces flush();
    // Bytes are held that may be the start of a sequence or a character.
    bool holding() const { return !held_.empty(); }

    // The longest sequence held whole; a longer one is dropped to its end.
    static constexpr std::size_t maxSequence = 64;

private:
    enum class Skip { none, csi, string };
    std::size_t step(std::string_view bytes, std::size_t at, InputPieces& out, bool final);
    std::size_t skip(std::string_view bytes, std::size_t at);

    std::string held_;
    Skip skip_ = Skip::none;
    bool stringEscape_ = false;  // an Escape inside a skipped string: ST may follow
};

}  // namespace orr
