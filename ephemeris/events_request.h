// The `events` command's options read and checked: the span in TT, the place,
// the kinds, the bodies, the separation limit, the theory and the format.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "clock/clock_options.h"
#include "engine/almanac/almanac_kinds.h"

namespace orr {

// The options as typed.
struct EventsOptions {
    std::optional<std::string> from, to, latitude, longitude, kinds, bodies, within, theory, format;
    ClockRequest clock;                   // --utc, --tz, --place, --fold
    std::filesystem::path gazetteerFile;  // where --place looks names up
};

struct EventsRequest {
    almanac::AlmanacQuery query;
    std::vector<const almanac::AlmanacKind*> kinds;
    std::string format;
    // The clock of --utc, --tz or --place: the span's dates are its days, and
    // every event is written on it too (civilTime).
    std::optional<ZoneRules> zone;
};

struct EventsRefusal {
    std::string message;
};

std::variant<EventsRequest, EventsRefusal> readEventsRequest(const EventsOptions& options);

// The longest span the command searches, in days.
inline constexpr double longestEventSpanDays = 3000 * 365.25;

}  // namespace orr
