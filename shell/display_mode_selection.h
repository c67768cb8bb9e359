// The display-mode selection screen, shown over a freshly drawn header.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace orr {

// Shows the five modes and the current one (possibly none), writes the
// configuration file each time a digit is chosen, and gives the mode number
// ("1" to "5") the user settles on with Return. A problem with the file (why
// it could not be read) stands above the modes; a digit that could not be
// saved is said so where the notice stands, and the mode is still used.
// A failed write of the choice is shown on the screen ("not saved"); it is
// raised as an error only where `raiseWriteFault` says so (where it would
// not end the program: the screen has already told the user).
std::string selectDisplayMode(Machine& pc, std::string_view currentMode, std::string_view problem = {},
                              bool raiseWriteFault = true);

}  // namespace orr
