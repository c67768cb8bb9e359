// The clock options declared on a CLI11 command, apart from their checks so
// that a program without a command line (the Python module) links no CLI11.
#include <CLI/CLI.hpp>

#include "clock/clock_options.h"
#include "clock/text_option.h"

namespace orr {

void declareClockOptions(CLI::App& command, ClockRequest& request) {
    command.add_flag("--utc", request.utc, "hours entered and printed are Universal Time; not with --tz");
    textOption(command, "--tz", request.zone,
               "hours entered and printed are this IANA zone's civil time (Europe/Berlin), daylight-saving time "
               "included; local: the system's zone",
               "ZONE");
    textOption(command, "--place", request.place,
               "latitude, longitude and zone of a place by name (Berlin, 'Sao Paulo', 'Springfield, Illinois'); "
               "--lat, --lon and --tz still override",
               "NAME");
    textOption(command, "--fold", request.fold,
               "an hour that occurs twice when the clocks go back: 1 the first (default), 2 the second", "1|2");
}

}  // namespace orr
