// `orramund events`: the almanac's events over a span of dates, found by the
// engine's finders and written in one of four formats.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_output.h"

namespace orr {

inline constexpr std::string_view eventsWord = "events";

// Runs the command on the words after `events`. Prints the events on `out`
// (or the help), a refusal as one line on `err`; returns 0, 2 for bad input
// (nothing on `out` then), 1 when the output could not be written.
// `dataDirectory` holds the gazetteer of --place.
int runEventsCommand(const std::vector<std::string>& words, EphemerisOutput& out, std::ostream& err,
                     const std::filesystem::path& dataDirectory = {});

}  // namespace orr
