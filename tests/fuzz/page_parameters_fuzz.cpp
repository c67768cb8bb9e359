// Fuzzes the web page's address as the page's program reads it: any query
// gives a run or a one-line refusal naming a parameter; a run's arguments are
// a command line the program takes or refuses in one line; the pairs read
// back as they were written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/options.h"
#include "app/page_parameters.h"
#include "fuzz_check.h"

using orr::fuzz::check;

namespace {

// A pair's text as a query writes it, every byte but letters and digits as %XX.
std::string encoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const auto pairs = orr::queryPairs(query);
    std::string again;
    for (const auto& [name, value] : pairs) again += (again.empty() ? "" : "&") + encoded(name) + "=" + encoded(value);
    check(orr::queryPairs(again) == pairs || pairs.empty(), "pairs written out read back as the same pairs");

    for (const bool precise : {false, true}) {
        orr::PageAbilities abilities;
        abilities.preciseTheory = precise;
        abilities.civilTime = precise;
        const orr::PageStart start = orr::readPageParameters(query, abilities);
        if (!start.run) {
            check(!start.refusal.message.empty(), "a refusal says why");
            check(start.refusal.message.find('\n') == std::string::npos, "a refusal is one line");
            continue;
        }
        std::vector<std::string> argv{"orramund"};
        argv.insert(argv.end(), start.run->arguments.begin(), start.run->arguments.end());
        const orr::CommandLineContext context{"01-01-2000", "/nonexistent-orramund-data", {}};
        const orr::CommandLine line = orr::parseCommandLine(argv, context);
        if (!line.run) {
            check(line.error.find('\n') == std::string::npos, "the command line's refusal is one line");
            const orr::PageRefusal refusal = orr::pageRefusalOf(line.error);
            check(refusal.message.find('\n') == std::string::npos, "the page's refusal is one line");
        }
    }
    return 0;
}
