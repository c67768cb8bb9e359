// `orramund ephemeris`: one complete calculation run printed for scripts.
#pragma once

#include <string>
#include <vector>

namespace orr {

// Runs the command with the arguments after the word "ephemeris"; writes to
// standard output or one line to standard error; returns the exit status.
int runEphemerisCommand(const std::vector<std::string>& arguments, const std::string& today);

}  // namespace orr
