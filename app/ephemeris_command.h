// `orramund ephemeris`: one complete calculation run printed for scripts, or
// a table of many moments.
#pragma once

#include <ostream>
#include <string>

#include "app/ephemeris_options.h"
#include "ephemeris/ephemeris_output.h"

namespace orr {

inline constexpr int ephemerisBadInput = 2;
inline constexpr int ephemerisWriteFailed = 1;

// Runs the command for the parsed options. `today` is the system date text
// "mm-dd-yyyy" that --date defaults to. Prints the result on `out`, or one
// line on `err`; returns the exit status: 0; 2 for bad input or a moment the
// theory gives no finite numbers for; 1 when the output could not be written
// (a reader that closed the pipe is not an error).
int runEphemerisCommand(const EphemerisRequest& request, const std::string& today, EphemerisOutput& out,
                        std::ostream& err);

}  // namespace orr
