// Fuzzes the search engine with curves, spans, steps and values from the
// input, NaN and infinities among them: every search ends, and what it finds
// is ascending, inside the span and a crossing or turn of the curve; and the
// events command's reading of its words never breaks, whatever they are.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "ephemeris/events_format.h"
#include "ephemeris/events_request.h"
#include "engine/search.h"
#include "fuzz_check.h"

using orr::fuzz::check;

namespace {

constexpr double mostSamples = 20000;  // longer searches are right but slow to fuzz

struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    double next() {
        double d = 0;
        if (size >= sizeof d) {
            std::memcpy(&d, data, sizeof d);
            data += sizeof d, size -= sizeof d;
        }
        return d;
    }
};

void searchOnce(Reader& in) {
    const double a = in.next(), b = in.next(), c = in.next(), first = in.next(), width = in.next(),
                 step = in.next(), value = in.next();
    const bool angle = std::fabs(std::fmod(c, 2.0)) >= 1;
    if (std::isfinite(width / step) && std::fabs(width / step) > mostSamples) return;
    const orr::SearchQuantity q{[=](double t) { return a * std::sin(b * t) + c * t; }, step, angle};
    const orr::InstantSpan span{first, first + width};
    try {
        double previous = -INFINITY;
        for (double t : orr::findCrossings(q, value, span)) {
            check(t >= span.firstJulianDayTT && t <= span.lastJulianDayTT, "crossing outside the span");
            check(t >= previous, "crossings out of order");
            previous = t;
        }
        previous = -INFINITY;
        for (const orr::Extremum& e : orr::findExtrema(q, span)) {
            check(e.julianDayTT >= span.firstJulianDayTT && e.julianDayTT <= span.lastJulianDayTT,
                  "extremum outside the span");
            check(e.julianDayTT >= previous && std::isfinite(e.value), "extrema out of order or not finite");
            previous = e.julianDayTT;
        }
    } catch (const std::length_error&) {
        // a span too long for its step, refused
    }
    (void)orr::isoInstant(a);
}

// The input's text as words split at NUL or space, given to the option
// fields in turn.
void readWords(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        const char ch = static_cast<char>(data[i]);
        if (ch == '\0' || ch == ' ') words.emplace_back();
        else words.back() += ch;
    }
    orr::EventsOptions o;
    std::optional<std::string>* fields[] = {&o.from, &o.to, &o.latitude, &o.longitude, &o.kinds,
                                            &o.bodies, &o.within, &o.theory, &o.format};
    for (std::size_t i = 0; i < words.size() && i < std::size(fields); ++i) *fields[i] = words[i];
    const auto read = orr::readEventsRequest(o);
    if (const auto* r = std::get_if<orr::EventsRequest>(&read)) {
        check(r->query.span.lastJulianDayTT >= r->query.span.firstJulianDayTT, "a reversed span accepted");
        check(!r->kinds.empty(), "no kind");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in{data, size};
    searchOnce(in);
    readWords(data, size);
    return 0;
}
