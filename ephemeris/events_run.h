// The almanac's events for a request as typed, found and written in its
// format: what the `events` command runs once its words are read, and what
// the Python module runs for its keyword arguments.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "ephemeris/ephemeris_output.h"
#include "ephemeris/events_request.h"

namespace orr {

inline constexpr std::string_view eventsCommandPrefix = "orramund events: ";
inline constexpr int eventsBadInput = 2, eventsWriteFailed = 1;

// A refusal as the command gives it: one line on `err` (a line end inside the
// message becomes a blank); returns eventsBadInput.
int refuseEvents(std::ostream& err, const std::string& message);

// Checks the options, finds the events and prints them on `out`, the
// theories' warnings on `err`. Returns 0; eventsBadInput for bad input (one
// line on `err`, nothing on `out`); eventsWriteFailed when the output could
// not be written.
int writeEvents(const EventsOptions& options, EphemerisOutput& out, std::ostream& err);

}  // namespace orr
