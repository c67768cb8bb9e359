// The `ephemeris` subcommand's options on CLI11: every value is kept as
// text, so that the command can check it against the observer's rules.
#include "app/ephemeris_options.h"

#include <CLI/CLI.hpp>

#include "ephemeris/shown_number.h"
#include "clock/text_option.h"
#include "engine/observer_settings.h"

namespace orr {
namespace {

// Declares the ephemeris options on the subcommand so that parsing fills the request, which must
// therefore outlive the parse. Values are stored as text and not checked here. The defaults named
// in the help are words only: an option not given stays unset, which lets finish() put in a date,
// hour, place or theory given before `ephemeris`. The observer's ranges and defaults are printed
// from observer_rules, so the help follows a change there.
std::string rangeText(ValueRange range) { return shownNumber(range.lowest) + " to " + shownNumber(range.highest); }

}  // namespace

void declareEphemerisOptions(CLI::App& command, EphemerisRequest& request) {
    command.set_help_flag("-h,--help", "print the ephemeris command's options and exit");
    textOption(command, "--date", request.date,
               "the date; the year may be negative, the day may carry a fraction (default: today)", "Y-M-D");
    textOption(command, "--hour", request.hour, "the hour of local mean time (of the clock with --utc, --tz or --place), " +
                   rangeText(observer_rules::hour) +
                   " (default: " + shownNumber(observer_rules::defaultHour) + ")", "H");
    textOption(command, "--lat", request.latitude, "latitude in degrees, " + rangeText(observer_rules::latitude) +
                   ", north positive (default: " + shownNumber(observer_rules::defaultLatitude) + ")",
               "DEG");
    // The lower end is the highest value negated, not longitude.lowest as rangeText would print,
    // because the option takes west as negative. A highest of 180 would show as "-180 to 180".
    textOption(command, "--lon", request.longitude,
               "longitude in degrees, " + shownNumber(-observer_rules::longitude.highest) + " to " +
                   shownNumber(observer_rules::longitude.highest) + ", east positive, west negative (default: " +
                   shownNumber(observer_rules::defaultLongitude) + ")", "DEG");
    // No single default could be stored here, since it depends on whether a moment or a table is
    // asked for. singleMoment fills in "json" itself when this is unset.
    textOption(command, "--format", request.format,
               "json (default) or text for one moment; csv (default) or jsonl for a table", "FORMAT");
    textOption(command, "--theory", request.theory,
               "faithful (default): the program's own astronomy; precise: apparent places and rising and "
               "setting from libnova's VSOP87 and the IAU's ERFA routines, from 1000-01-01 0h TT up to 3000-01-01 0h TT",
               "faithful|precise");
    textOption(command, "--from", request.from, "a table: its first date, at --hour", "Y-M-D");
    textOption(command, "--to", request.to, "a table: its last date (the last moment not after it)", "Y-M-D");
    textOption(command, "--step", request.step, "a table: the step between moments, a number and d, h or m (10d, 6h, 30m)",
               "STEP");
    textOption(command, "--bodies", request.bodies,
               "a table: the bodies, names as the pages show them, any letter case (default: all)", "LIST");
    textOption(command, "--fields", request.fields, "a table: the JSON field names of a body (default: all)",
               "LIST");
    textOption(command, "--jobs", request.jobs, "a table: threads computing it (default: the machine's cores)",
               "N");
    textOption(command, "--shard", request.shard, "a table: only the K-th of N equal, contiguous slices of it",
               "K/N");
    command.add_flag("--yes", request.yes, "a table: make more than 100 million moments");
    // The clock can also be given before `ephemeris`; finish() merges both requests with
    // mergedClockRequest.
    declareClockOptions(command, request.clock);
}

}  // namespace orr
