// `orramund events`: the words parsed with CLI11, the request checked, the
// span split where the precise theory does not reach it (the faithful theory
// finds the events there, and a warning says so), the events found and
// written.
#include "app/events_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "ephemeris/events_format.h"
#include "ephemeris/events_request.h"
#include "clock/text_option.h"
#include "engine/theory_registry.h"

namespace orr {
namespace {

constexpr std::string_view commandName = "orramund events: ";
constexpr int badInput = 2, writeFailed = 1;

std::string kindNames() {
    std::string names;
    for (const almanac::AlmanacKind& kind : almanac::almanacKinds())
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

void declare(CLI::App& app, EventsOptions& o) {
    app.set_help_flag("-h,--help", "print the events command's options and exit");
    textOption(app, "--from", o.from, "the first date; the span starts at its 0 h UT (on the clock of --utc, --tz or --place)", "Y-M-D");
    textOption(app, "--to", o.to, "the last date; the span ends at its 24 h UT (at most 3000 years after --from)", "Y-M-D");
    textOption(app, "--lat", o.latitude, "the place's latitude in degrees, north positive (rise-set and twilight need a place)", "DEG");
    textOption(app, "--lon", o.longitude, "the place's longitude in degrees, east positive", "DEG");
    textOption(app, "--kinds", o.kinds, "any of " + kindNames() + " (default: all but rise-set and twilight)", "LIST");
    textOption(app, "--bodies", o.bodies, "the bodies, names as the pages print them, any letter case (default: all)", "LIST");
    textOption(app, "--within", o.within, "conjunctions and closest approaches only up to this separation", "DEG");
    textOption(app, "--theory", o.theory,
               "precise (default): ERFA's places where they reach (TT of the years 1000 to 2999), the faithful "
               "theory beyond with a warning; faithful: the program's own astronomy",
               "faithful|precise");
    textOption(app, "--format", o.format, "text (default), csv, jsonl or ics", "FORMAT");
    declareClockOptions(app, o.clock);
}

int refuse(std::ostream& err, const std::string& message) {
    std::string line = message;
    std::replace(line.begin(), line.end(), '\n', ' ');
    err << commandName << line << "\n";
    return badInput;
}

std::string reachText() {
    const TheorySpan span = theoryEntry(Theory::precise).span;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f to %.1f", span.firstJulianDayTT, span.endJulianDayTT);
    return text;
}

// The parts of the span each theory answers for: the precise theory inside
// its reach, the faithful theory outside it.
std::vector<almanac::AlmanacQuery> partsByTheory(const almanac::AlmanacQuery& query) {
    if (query.theory != Theory::precise) return {query};
    const TheorySpan span = theoryEntry(Theory::precise).span;
    const double reachFirst = span.firstJulianDayTT, reachLast = span.endJulianDayTT - 1e-6;
    const double first = query.span.firstJulianDayTT, last = query.span.lastJulianDayTT;
    std::vector<almanac::AlmanacQuery> parts;
    auto add = [&](double a, double b, Theory theory) {
        if (!(b >= a)) return;
        almanac::AlmanacQuery part = query;
        part.span = {a, b};
        part.theory = theory;
        parts.push_back(part);
    };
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
        if (part.theory != request.query.theory && !beyond) {
            warnings += std::string(commandName) + "warning: the precise theory reaches TT Julian days " + reachText() +
                        " (the years 1000 to 2999) only; the faithful theory finds the events beyond\n";
            beyond = true;
        }
        if (part.theory == Theory::faithful && asksFor(request, "lunar-distance") && !noDistance) {
            warnings += std::string(commandName) +
                        "warning: the faithful theory has no distance of the Moon: it finds no perigee or apogee\n";
            noDistance = true;
        }
        if (part.theory == Theory::faithful && (asksFor(request, "lunar-eclipses") || asksFor(request, "solar-eclipses")) &&
            !noShadow) {
            warnings += std::string(commandName) +
                        "warning: the faithful theory has no distance of the Moon to size a shadow with: it finds no eclipse\n";
            noShadow = true;
        }
        std::vector<almanac::AlmanacEvent> found = almanac::findEvents(request.kinds, part);
        events.insert(events.end(), found.begin(), found.end());
    }
    return events;
}

}  // namespace

int runEventsCommand(const std::vector<std::string>& words, EphemerisOutput& out, std::ostream& err,
                     const std::filesystem::path& dataDirectory) {
    CLI::App app{"orramund events: when things happen over a span of dates", "orramund events"};
    EventsOptions options;
    declare(app, options);
    try {
        std::vector<std::string> reversed(words.rbegin(), words.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out.write(app.help());
        out.flush();
        return 0;
    } catch (const CLI::ParseError& e) {
        return refuse(err, e.what());
    }
    options.gazetteerFile = dataDirectory / gazetteerFileName;
    auto read = readEventsRequest(options);
    if (const EventsRefusal* refusal = std::get_if<EventsRefusal>(&read)) return refuse(err, refusal->message);
    const EventsRequest& request = std::get<EventsRequest>(read);
    std::vector<almanac::AlmanacEvent> events;
    std::string warnings;
    try {
        events = findAll(request, warnings);
    } catch (const std::length_error& e) {
        return refuse(err, e.what());
    }
    if (request.format == "ics") {
        for (const almanac::AlmanacEvent& e : events)
            if (!calendarCanWrite(e.instant.julianDayUT())) return refuse(err, "--format ics: the years 1 to 9999 only");
    }
    err << warnings;
    out.write(formatEvents(events, request.format, request.zone ? &*request.zone : nullptr));
    out.flush();
    if (out.state() != OutputState::failed) return 0;
    err << commandName << "cannot write the output: " << out.failure() << "\n";
    return writeFailed;
}

}  // namespace orr
