// `orramund ephemeris`: one complete calculation run printed for scripts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace orr {

// Runs the command with the arguments after the word "ephemeris". `today` is
// the system date text "mm-dd-yyyy" that --date defaults to. Prints the result
// on `out`, or one line on `err`; returns the exit status (0, or 2 for bad input).
int runEphemerisCommand(const std::vector<std::string>& arguments, const std::string& today,
                        std::ostream& out, std::ostream& err);

}  // namespace orr
