// The clock options shared by the program and its commands: --utc, --tz,
// --place and --fold declared on a CLI11 command, then checked and turned
// into the clock and place they choose.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "clock/gazetteer.h"
#include "clock/zone_rules.h"

namespace CLI {
class App;
}

namespace orr {

// The options as typed.
struct ClockRequest {
    bool utc = false;
    std::optional<std::string> zone, place, fold;
    bool given() const { return utc || zone || place || fold; }
};

// What they choose. Without a zone the hours stay local mean time, as the
// program has always had them.
struct ClockChoice {
    std::optional<ZoneRules> zone;
    std::optional<Place> place;  // --place: its latitude and longitude, unless --lat or --lon say otherwise
    int fold = 1;                // which of a repeated hour: 1 the first, 2 the second
};

// Declares the four options on `command`, filled into `request`.
void declareClockOptions(CLI::App& command, ClockRequest& request);

// `inner` with what it leaves out taken from `outer` (the program's options
// before a command, which hold for the command too).
ClockRequest mergedClockRequest(const ClockRequest& inner, const ClockRequest& outer);

// The clock and place of the request, or the one line that refuses it. The
// gazetteer file is read only when --place is given.
std::variant<ClockChoice, std::string> chooseClock(const ClockRequest& request,
                                                   const std::filesystem::path& gazetteerFile);

// Where the gazetteer lies in a data folder.
inline constexpr std::string_view gazetteerFileName = "places.tsv";

}  // namespace orr
