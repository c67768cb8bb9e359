// `orramund events`: the words parsed with CLI11 into the options, whose
// events are found and written on the library below (ephemeris/events_run.h).
#include "app/events_command.h"

#include <CLI/CLI.hpp>

#include "clock/text_option.h"
#include "ephemeris/events_run.h"

namespace orr {
namespace {

// Reads the words after `events` with a CLI11 parser of their own and hands the filled options to
// writeEvents, which does the rest. Help and parse errors return before that call. The list of
// kinds in the help is built from almanacKinds(), so a kind added there appears without a change
// here.
std::string kindNames() {
    std::string names;
    for (const almanac::AlmanacKind& kind : almanac::almanacKinds())
        names += (names.empty() ? "" : ", ") + std::string(kind.name);
    return names;
}

// Binds the options to fields of `o`, which must stay in place until the parse is over. Values are
// not checked here.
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

}  // namespace

int runEventsCommand(const std::vector<std::string>& words, EphemerisOutput& out, std::ostream& err,
                     const std::filesystem::path& dataDirectory) {
    CLI::App app{"orramund events: when things happen over a span of dates", "orramund events"};
    EventsOptions options;
    declare(app, options);
    try {
        // CLI11 takes a vector last word first, so "--from A --to B" is passed as "B --to A
        // --from". The copy is needed also because parse changes its argument and words is const.
        std::vector<std::string> reversed(words.rbegin(), words.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler must stand first; otherwise --help
        // would be refused as bad input.
        out.write(app.help());
        out.flush();
        return 0;
    } catch (const CLI::ParseError& e) {
        return refuseEvents(err, e.what());
    }
    // Set by hand, as no option names this file. With the default empty dataDirectory it is the
    // bare file name, relative to the current directory.
    options.gazetteerFile = dataDirectory / gazetteerFileName;
    return writeEvents(options, out, err);
}

}  // namespace orr
