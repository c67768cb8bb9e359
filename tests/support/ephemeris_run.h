// "orramund ephemeris ARGUMENTS" parsed and run as main does, its status and
// both outputs kept, for the tests of the command from its command line.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ephemeris_command.h"
#include "app/options.h"

namespace orr::test {

struct EphemerisOutcome {
    int status;
    std::string out, err;
};

// `dataDir` is the program's data folder (where the gazetteer is looked up).
inline EphemerisOutcome runEphemeris(const std::vector<std::string>& arguments, const std::string& today,
                                     const std::string& dataDir) {
    std::vector<std::string> line = {"orramund", "ephemeris"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const CommandLine parsed = parseCommandLine(line, CommandLineContext{today, dataDir, {}});
    if (!parsed.run) return {parsed.exitStatus, parsed.output, parsed.error.empty() ? "" : parsed.error + "\n"};
    EXPECT_TRUE(parsed.run->ephemeris);
    std::ostringstream out, err;
    StreamOutput output(out);
    const int status = runEphemerisCommand(*parsed.run->ephemeris, today, output, err);
    return {status, out.str(), err.str()};
}

}  // namespace orr::test
