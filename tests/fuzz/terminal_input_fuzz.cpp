// Fuzzes what the terminal sends: the start-up reply parser and then the key
// decoder, fed the same bytes in reads of a size the input's first byte
// chooses, with the wait for a sequence's end running out now and then. No
// input may crash either; every key is one the PC has; nothing stays held.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "platform/terminal/terminal_keys.h"
#include "platform/terminal/terminal_probe.h"

using orr::fuzz::check;

namespace {

void checkKeys(const std::vector<orr::TerminalKey>& keys) {
    for (const orr::TerminalKey& key : keys) {
        if (key.command != orr::TerminalCommand::none) continue;
        const bool plain = key.key.size() == 1;
        const bool extended = key.key.size() == 2 && key.key[0] == '\0';
        check(plain || extended, "a key is one byte, or a zero byte and a scan code");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned chunk = 1u + (data[0] & 0x0Fu);
    const bool forceBetween = (data[0] & 0x10u) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const orr::ProbeReply reply = orr::parseProbeReply(bytes);
    check(reply.other.size() <= bytes.size(), "the bytes left over are among those read");
    check(!reply.complete || bytes.find("\x1b[?") != std::string_view::npos, "complete only with the attributes");

    static orr::KeyDecoder decoder("xterm");
    for (std::size_t i = 0; i < bytes.size(); i += chunk) {
        decoder.push(bytes.substr(i, chunk));
        checkKeys(decoder.take(false));
        if (forceBetween) checkKeys(decoder.take(true));
    }
    checkKeys(decoder.take(true));
    check(!decoder.waiting(), "nothing is held once the wait is over");
    return 0;
}
