// The `ephemeris` command's options, declared on its CLI11 subcommand and
// filled into the request they make.
#pragma once

#include "ephemeris/ephemeris_request.h"

namespace CLI {
class App;
}

namespace orr {

// The subcommand's options, filled into `request` when it is parsed.
void declareEphemerisOptions(CLI::App& command, EphemerisRequest& request);

}  // namespace orr
