// A request for the ephemeris as typed: one moment or a table of moments,
// each value the text given for it, checked against the observer's rules
// where it is read (ephemeris_observer.h, table_plan.h).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "clock/clock_options.h"

namespace orr {

struct EphemerisRequest {
    std::optional<std::string> date;  // Y-M-D; default: the system date
    std::optional<std::string> hour, latitude, longitude;  // default: the observer's defaults
    std::optional<std::string> format;  // json or text for one moment, csv or jsonl for a table
    std::optional<std::string> theory;  // faithful (default) or precise
    // A table of moments: --from, --to and --step together.
    std::optional<std::string> from, to, step;
    std::optional<std::string> bodies, fields, jobs, shard;
    bool yes = false;  // more than the moments a table makes without asking
    ClockRequest clock;  // --utc, --tz, --place, --fold: hours on the user's clock
    std::filesystem::path gazetteerFile;  // where --place looks names up
};

}  // namespace orr
