// The start-up queries and their answers.
#include "platform/terminal/terminal_probe.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orr {
namespace {

constexpr std::string_view kittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
constexpr std::string_view attributesQuery = "\x1b[?2;1;0S\x1b[c";
constexpr std::string_view bothQueries = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[?2;1;0S\x1b[c";
// The answer to the sixel size query: ESC [ ? 2 ; status ; width ; height S.
constexpr std::string_view geometryAnswer = "\x1b[?2;";
constexpr std::size_t geometryNumbers = 3;
constexpr int largestNumber = 100000;
constexpr std::string_view stringTerminator = "\x1b\\";
constexpr int sixelAttribute = 4;

// "ESC [ ? n ; n ... c" from `at`: its end (past the c) and whether 4 is
// among the numbers; nothing when the text there is not such an answer.
bool readAttributes(std::string_view bytes, std::size_t at, std::size_t& end, bool& sixel) {
    if (bytes.substr(at, 3) != "\x1b[?") return false;
    int number = 0;
    bool any = false;
    for (std::size_t i = at + 3; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (std::isdigit(c)) {
            number = number > 100000 ? number : number * 10 + (c - '0');
            any = true;
        } else if (c == ';' || c == 'c') {
            if (any && number == sixelAttribute) sixel = true;
            number = 0;
            any = false;
            if (c == 'c') {
                end = i + 1;
                return true;
            }
        } else {
            return false;
        }
    }
    return false;
}

// The numbers of "ESC [ ? 2 ; status ; width ; height S" at `at` (those
// given), and its end; false when the text there is not such an answer or is
// cut short.
bool readGeometry(std::string_view bytes, std::size_t at, std::size_t& end, std::array<int, geometryNumbers>& numbers) {
    if (bytes.substr(at, geometryAnswer.size()) != geometryAnswer) return false;
    std::size_t count = 0;
    int number = 0;
    for (std::size_t i = at + geometryAnswer.size(); i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (std::isdigit(c)) {
            number = std::min(largestNumber, number * 10 + (c - '0'));
        } else if ((c == ';' || c == 'S') && count < geometryNumbers) {
            numbers[count++] = number;
            number = 0;
            if (c == 'S') {
                end = i + 1;
                return true;  // a failure may give fewer numbers: the sizes stay 0
            }
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

std::string_view probeQuery(bool askKitty) { return askKitty ? bothQueries : attributesQuery; }

ProbeReply parseProbeReply(std::string_view bytes) {
    static_assert(bothQueries.size() == kittyQuery.size() + attributesQuery.size());
    static_assert(attributesQuery.ends_with("\x1b[c"));
    ProbeReply reply;
    std::size_t i = 0;
    while (i < bytes.size() && !reply.complete) {
        if (bytes.substr(i, 3) == "\x1b_G") {
            const std::size_t end = bytes.find(stringTerminator, i);
            if (end == std::string_view::npos) break;  // the rest of kitty's answer is still to come
            if (bytes.substr(i, end - i).find(";OK") != std::string_view::npos) reply.kitty = true;
            i = end + stringTerminator.size();
            continue;
        }
        std::size_t end = 0;
        if (std::array<int, geometryNumbers> geometry{}; readGeometry(bytes, i, end, geometry)) {
            if (geometry[0] == 0 && geometry[1] > 0 && geometry[2] > 0) {  // status 0: success
                reply.sixelWidth = geometry[1];
                reply.sixelHeight = geometry[2];
            }
            i = end;
            continue;
        }
        if (readAttributes(bytes, i, end, reply.sixel)) {
            reply.complete = true;
            i = end;
            break;
        }
        reply.other += bytes[i];
        ++i;
    }
    if (reply.complete) reply.other.append(bytes.substr(i));
    return reply;
}

}  // namespace orr
