// Terminal input made safe for libtermkey: control sequences no key sends are
// dropped whole before the key decoder sees them (a CSI with an intermediate
// byte crashes libtermkey 0.22), and bytes that are not UTF-8 are dropped.
#pragma once

#include <string>
#include <string_view>

namespace orr {

class TerminalInputFilter {
public:
    // The bytes of `input` (after what came before) that may go on now; a
    // sequence or character cut short is held until the rest comes.
    std::string pass(std::string_view input);
    // What is held, made safe, when the rest will not come (the wait is over).
    std::string flush();
    // Bytes are held that may be the start of a sequence or a character.
    bool holding() const { return !held_.empty(); }

    // The longest sequence held whole; a longer one is dropped to its end.
    static constexpr std::size_t maxSequence = 64;

private:
    enum class Skip { none, csi, string };
    std::size_t step(std::string_view bytes, std::size_t at, std::string& out, bool final);
    std::size_t skip(std::string_view bytes, std::size_t at);

    std::string held_;
    Skip skip_ = Skip::none;
    bool stringEscape_ = false;  // an Escape inside a skipped string: ST may follow
};

}  // namespace orr
