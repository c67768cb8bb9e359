// Every option checked before any search: a refusal names the option and what
// it takes.
#include "ephemeris/events_request.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "clock/civil_time.h"
#include "engine/calendar.h"
#include "engine/instant.h"
#include "engine/theory_registry.h"

namespace orr {
namespace {

using almanac::AlmanacBody;
using Result = std::variant<EventsRequest, EventsRefusal>;

// Cuts at the commas as typed, blanks included: "a,,b" gives "a", "" and "b", while "a," gives
// just "a" and an empty text gives no items. The callers look up an empty item like any other
// name, and refuse an empty list themselves.
std::vector<std::string> listOf(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream in(text);
    for (std::string item; std::getline(in, item, ',');) items.push_back(item);
    return items;
}

// The whole text must be the number: from_chars stops at the first character it can't use, so
// "12.5x" fails on stop != end. It skips no leading blank and takes no plus sign. It does read
// "inf" and "nan", which is why the value must also be finite.
std::optional<double> numberOf(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The same whole-text rule as numberOf, for integers: "3.0" is refused at the point, and a number
// too large for long long comes back as an error, not as a wrapped value.
std::optional<long long> wholeOf(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Y-M-D, the year perhaps negative, to the Julian day of its 0 h UT.
std::optional<double> dateOf(const std::string& text) {
    // The dashes are sought from the right so that the year keeps its minus: "-44-3-15" splits at
    // the dashes at 5 and 3 into -44, 3 and 15. A text such as "-5" has its one dash at 0; second
    // - 1 then wraps to npos, the search finds 0 again, and the next line refuses it.
    const std::size_t second = text.rfind('-'), first = second == std::string::npos ? second : text.rfind('-', second - 1);
    if (first == std::string::npos || first == 0) return std::nullopt;
    const auto y = wholeOf(text.substr(0, first)), m = wholeOf(text.substr(first + 1, second - first - 1)),
               d = wholeOf(text.substr(second + 1));
    // These ranges are coarse: day 31 passes in any month here, and the round trip through the
    // Julian day below settles the length of the month.
    if (!y || !m || !d || *y < -100000 || *y > 100000 || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    const double jd = julianDayFromDate(static_cast<double>(*y), static_cast<double>(*m), static_cast<double>(*d), 0);
    // A day the month does not have comes back as another date.
    const CalendarDate back = dateFromJulianDay(jd);
    // 2027-2-30 passes the ranges above and is caught here. The day is floored because a calendar
    // day read from a Julian day can carry a fraction.
    if (back.month != static_cast<double>(*m) || std::floor(back.day) != static_cast<double>(*d)) return std::nullopt;
    return jd;
}

// The instant a civil Julian day of the clock names (UT without a clock).
std::variant<double, std::string> universalOf(const std::optional<ZoneRules>& zone, double julianDayCivil, int fold) {
    // Without a clock the civil day already is the UT day, and fold plays no part.
    if (!zone) return julianDayCivil;
    auto found = universalFromCivil(*zone, julianDayCivil, fold);
    if (const std::string* refusal = std::get_if<std::string>(&found)) return *refusal;
    return std::get<CivilInstant>(found).julianDayUT;
}

// Like the other read steps, returns nullopt when it succeeds and the refusal's text when it does
// not. It needs the zone and fold that readClock sets, and query.span is written only once both
// ends are known.
std::optional<std::string> readSpan(const EventsOptions& o, almanac::AlmanacQuery& query,
                                    const std::optional<ZoneRules>& zone, int fold) {
    if (!o.from || !o.to) return "--from and --to are both needed (Y-M-D)";
    const std::optional<double> first = dateOf(*o.from), last = dateOf(*o.to);
    if (!first) return "--from: '" + *o.from + "' is not a date Y-M-D";
    if (!last) return "--to: '" + *o.to + "' is not a date Y-M-D";
    // Equal dates pass: they ask for one whole day.
    if (*last < *first) return "--to " + *o.to + " comes before --from " + *o.from;
    // The + 1 counts the last date itself, so the same date twice is a span of 1 day, measured on
    // the dates as typed before the clock shifts them. The limit is 3000 * 365.25 = 1095750 days.
    if (*last + 1 - *first > longestEventSpanDays) return "the span is longer than 3000 years";
    // From 0 h of the first date to 24 h of the last on the clock (UT without one), as TT.
    const auto start = universalOf(zone, *first, fold), end = universalOf(zone, *last + 1, fold);
    // The clock can refuse either end. Both must be tested before std::get<double> below, which
    // throws if the variant holds the text of a refusal.
    for (const auto* bound : {&start, &end})
        if (const std::string* refusal = std::get_if<std::string>(bound)) return *refusal;
    // Without a clock, 2027-1-1 for both dates gives UT 2461406.5 to 2461407.5, and each end is
    // then turned into TT by itself.
    query.span = {Instant::fromUT(std::get<double>(start)).julianDayTT(), Instant::fromUT(std::get<double>(end)).julianDayTT()};
    return std::nullopt;
}

// One of the two options is enough to make a place; the other coordinate keeps the default of
// AlmanacPlace. With neither, query.place stays as it was, which readKinds takes as no place
// given.
std::optional<std::string> readPlace(const EventsOptions& o, almanac::AlmanacQuery& query) {
    if (!o.latitude && !o.longitude) return std::nullopt;
    almanac::AlmanacPlace place;
    if (o.latitude) {
        const auto lat = numberOf(*o.latitude);
        if (!lat || *lat < -90 || *lat > 90) return "--lat: '" + *o.latitude + "' is not a latitude -90 to 90";
        place.latitude = *lat;
    }
    if (o.longitude) {
        const auto lon = numberOf(*o.longitude);
        if (!lon || *lon < -180 || *lon > 180) return "--lon: '" + *o.longitude + "' is not a longitude -180 to 180";
        place.eastLongitude = *lon;
    }
    // Set only after both coordinates have passed, so a refusal leaves no half-read place in the
    // query.
    query.place = place;
    return std::nullopt;
}

std::optional<std::string> readKinds(const EventsOptions& o, EventsRequest& request) {
    if (!o.kinds) {
        // The request keeps pointers to the kinds, not copies, so the table they point into must
        // outlive the request.
        for (const almanac::AlmanacKind& kind : almanac::almanacKinds())
            if (kind.byDefault) request.kinds.push_back(&kind);
        return std::nullopt;
    }
    for (const std::string& name : listOf(*o.kinds)) {
        const almanac::AlmanacKind* kind = almanac::almanacKindNamed(name);
        if (!kind) return "--kinds: unknown kind '" + name + "'";
        // This reads query.place, so readPlace must have run before; otherwise a kind that needs a
        // place would be refused even with --lat and --lon given.
        if (kind->needsPlace && !request.query.place) return "--kinds " + name + " needs a place: give --lat and --lon";
        // A kind named twice is kept once, at its first mention. The comparison is by address, so
        // it relies on almanacKindNamed giving the same pointer for the same kind.
        if (std::find(request.kinds.begin(), request.kinds.end(), kind) == request.kinds.end()) request.kinds.push_back(kind);
    }
    // Reached with an empty list when the option was typed with an empty text, which listOf splits
    // into nothing.
    if (request.kinds.empty()) return "--kinds: no kind named";
    return std::nullopt;
}

std::optional<std::string> readBodies(const EventsOptions& o, almanac::AlmanacQuery& query) {
    // Left out, the option leaves query.bodies as the query has it; an option given but empty is
    // refused below instead.
    if (!o.bodies) return std::nullopt;
    for (const std::string& name : listOf(*o.bodies)) {
        const std::optional<AlmanacBody> body = almanac::bodyNamed(name);
        if (!body) return "--bodies: unknown body '" + name + "'";
        query.bodies.push_back(*body);
    }
    if (query.bodies.empty()) return "--bodies: no body named";
    return std::nullopt;
}

std::optional<std::string> readRest(const EventsOptions& o, EventsRequest& request) {
    if (o.within) {
        const auto within = numberOf(*o.within);
        // Zero is excluded and 180 included. Without --within the query keeps its own limit.
        if (!within || *within <= 0 || *within > 180) return "--within: '" + *o.within + "' is not an angle above 0 up to 180";
        request.query.within = *within;
    }
    const std::string theoryText = o.theory.value_or("precise");
    const std::optional<Theory> theory = theoryNamed(theoryText);
    if (!theory) return theoryRefusal(theoryText);
    request.query.theory = *theory;
    request.format = o.format.value_or("text");
    // The match is exact, so "CSV" is refused. Checking here means that formatEvents is later
    // handed one of these four names.
    if (request.format != "text" && request.format != "csv" && request.format != "jsonl" && request.format != "ics")
        return "--format: '" + request.format + "' is not text, csv, jsonl or ics";
    return std::nullopt;
}

// The clock and, from --place, the latitude and longitude that --lat and --lon leave out.
std::optional<std::string> readClock(EventsOptions& o, EventsRequest& request, int& fold) {
    // Without a clock option, request.zone stays empty and fold keeps the caller's value.
    if (!o.clock.given()) return std::nullopt;
    auto chosen = chooseClock(o.clock, o.gazetteerFile);
    if (const std::string* refusal = std::get_if<std::string>(&chosen)) return *refusal;
    ClockChoice& clock = std::get<ClockChoice>(chosen);
    request.zone = clock.zone;
    fold = clock.fold;
    if (clock.place) {
        char text[32];
        // The place is written back as option text so that readPlace checks it like a typed one:
        // 48.2 becomes "48.20000". Each coordinate is filled in by itself, so --place with --lat
        // alone takes just the longitude from the place.
        std::snprintf(text, sizeof text, "%.5f", clock.place->latitude);
        if (!o.latitude) o.latitude = text;
        std::snprintf(text, sizeof text, "%.5f", clock.place->longitude);
        if (!o.longitude) o.longitude = text;
    }
    return std::nullopt;
}

}  // namespace

// The order of the steps matters: readClock comes first because it yields the zone and fold for
// readSpan and the coordinates for readPlace. It changes the options, hence the copy. The first
// refusal ends the reading, so a user with two mistakes is told of one.
std::variant<EventsRequest, EventsRefusal> readEventsRequest(const EventsOptions& typed) {
    EventsRequest request;
    EventsOptions options = typed;
    // A starting value that no conversion uses: fold matters only with a zone, and readClock sets
    // both together.
    int fold = 1;
    if (std::optional<std::string> refusal = readClock(options, request, fold)) return EventsRefusal{*refusal};
    if (std::optional<std::string> refusal = readSpan(options, request.query, request.zone, fold))
        return EventsRefusal{*refusal};
    // The plus turns each lambda into a plain function pointer, giving the list a single element
    // type. The place must stay ahead of the kinds, which test for it.
    for (auto step : {
                      +[](const EventsOptions& o, EventsRequest& r) { return readPlace(o, r.query); },
                      +[](const EventsOptions& o, EventsRequest& r) { return readKinds(o, r); },
                      +[](const EventsOptions& o, EventsRequest& r) { return readBodies(o, r.query); },
                      +[](const EventsOptions& o, EventsRequest& r) { return readRest(o, r); }}) {
        if (std::optional<std::string> refusal = step(options, request)) return EventsRefusal{*refusal};
    }
    return request;
}

}  // namespace orr
