// The almanac's events of a request as typed: the request checked, the span
// split where the precise theory does not reach it (the faithful theory finds
// the events there, and a warning says so), the events found and written.
#include "ephemeris/events_run.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/theory_registry.h"
#include "ephemeris/events_format.h"

namespace orr {
namespace {

// Ends in a colon and a blank, so messages are appended to it directly. The warnings below wrap it
// in std::string because a string_view can't be joined to a literal with +.
constexpr std::string_view commandName = eventsCommandPrefix;

// Taken from the theory's own entry, so the Julian days in the warning follow the span that
// partsByTheory splits on.
std::string reachText() {
    const TheorySpan span = theoryEntry(Theory::precise).span;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f to %.1f", span.firstJulianDayTT, span.endJulianDayTT);
    return text;
}

// The parts of the span each theory answers for: the precise theory inside
// its reach, the faithful theory outside it.
std::vector<almanac::AlmanacQuery> partsByTheory(const almanac::AlmanacQuery& query) {
    // A theory other than the precise one is used as asked for over the whole span, with no split.
    if (query.theory != Theory::precise) return {query};
    const TheorySpan span = theoryEntry(Theory::precise).span;
    // The end of the reach is treated as excluded: the precise part stops 1e-6 day, about 0.09 s,
    // before it.
    const double reachFirst = span.firstJulianDayTT, reachLast = span.endJulianDayTT - 1e-6;
    const double first = query.span.firstJulianDayTT, last = query.span.lastJulianDayTT;
    std::vector<almanac::AlmanacQuery> parts;
    auto add = [&](double a, double b, Theory theory) {
        // Drops a part that would end before it starts, which is how a span wholly inside the
        // reach yields one part and not three. Written as a negation, it also drops a part with a
        // NaN bound.
        if (!(b >= a)) return;
        almanac::AlmanacQuery part = query;
        part.span = {a, b};
        part.theory = theory;
        parts.push_back(part);
    };
    // With a reach from 100 up to 200, a span of 50 to 150 gives faithful 50 to 99.999999 and
    // precise 100 to 150; the third call would run from 200 to 150 and is dropped. The 1e-6 steps
    // keep neighbouring parts from sharing an instant, and the three calls keep them in time
    // order.
    add(first, std::min(last, reachFirst - 1e-6), Theory::faithful);
    add(std::max(first, reachFirst), std::min(last, reachLast), Theory::precise);
    add(std::max(first, reachLast + 1e-6), last, Theory::faithful);
    return parts;
}

bool asksFor(const EventsRequest& request, std::string_view kind) {
    return std::any_of(request.kinds.begin(), request.kinds.end(),
                       [&](const almanac::AlmanacKind* k) { return k->name == kind; });
}

// The events of every part; `warnings` gathers what the user must be told
// of the theories, each once.
std::vector<almanac::AlmanacEvent> findAll(const EventsRequest& request, std::string& warnings) {
    std::vector<almanac::AlmanacEvent> events;
    bool beyond = false, noDistance = false, noShadow = false;
    for (const almanac::AlmanacQuery& part : partsByTheory(request.query)) {
        // The theories differ only where the faithful one stands in for the precise one, so a user
        // who asked for the faithful theory gets no such warning. A span reaching past both ends
        // has two such parts, and the flag keeps the warning single.
        if (part.theory != request.query.theory && !beyond) {
            warnings += std::string(commandName) + "warning: the precise theory reaches TT Julian days " + reachText() +
                        " (the years 1000 to 2999) only; the faithful theory finds the events beyond\n";
            beyond = true;
        }
        // Asked of the part, not of the request: a precise request gets this warning only if some
        // of its span falls outside the reach.
        if (part.theory == Theory::faithful && asksFor(request, "lunar-distance") && !noDistance) {
            warnings += std::string(commandName) +
                        "warning: the faithful theory has no distance of the Moon: it finds no perigee or apogee\n";
            noDistance = true;
        }
        // Both kinds of eclipse share one flag and one message, so asking for both still warns
        // once.
        if (part.theory == Theory::faithful && (asksFor(request, "lunar-eclipses") || asksFor(request, "solar-eclipses")) &&
            !noShadow) {
            warnings += std::string(commandName) +
                        "warning: the faithful theory has no distance of the Moon to size a shadow with: it finds no eclipse\n";
            noShadow = true;
        }
        std::vector<almanac::AlmanacEvent> found = almanac::findEvents(request.kinds, part);
        // The parts come in time order, so appending puts the events of an earlier part before
        // those of a later one; within a part the order is that of findEvents.
        events.insert(events.end(), found.begin(), found.end());
    }
    return events;
}

}  // namespace

int refuseEvents(std::ostream& err, const std::string& message) {
    std::string line = message;
    // A line end inside the message would break the promise of one line on err.
    std::replace(line.begin(), line.end(), '\n', ' ');
    err << eventsCommandPrefix << line << "\n";
    return eventsBadInput;
}

int writeEvents(const EventsOptions& options, EphemerisOutput& out, std::ostream& err) {
    auto read = readEventsRequest(options);
    if (const EventsRefusal* refusal = std::get_if<EventsRefusal>(&read)) return refuseEvents(err, refusal->message);
    const EventsRequest& request = std::get<EventsRequest>(read);
    std::vector<almanac::AlmanacEvent> events;
    std::string warnings;
    // Only a length_error is turned into a refusal; other exceptions pass on to the caller.
    try {
        events = findAll(request, warnings);
    } catch (const std::length_error& e) {
        return refuseEvents(err, e.what());
    }
    // Checked before anything is written, so one event outside the years refuses the whole
    // calendar and leaves out empty.
    if (request.format == "ics") {
        for (const almanac::AlmanacEvent& e : events)
            if (!calendarCanWrite(e.instant.julianDayUT()))
                return refuseEvents(err, "--format ics: the years 1 to 9999 only");
    }
    // The warnings are held back until here because a refusal must be the single line on err.
    err << warnings;
    out.write(formatEvents(events, request.format, request.zone ? &*request.zone : nullptr));
    out.flush();
    // Asked after the flush, since a failure may show only when buffered text is really written.
    if (out.state() != OutputState::failed) return 0;
    err << commandName << "cannot write the output: " << out.failure() << "\n";
    return eventsWriteFailed;
}

}  // namespace orr
