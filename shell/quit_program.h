// The ways the program ends: F10, and an error met in quit-on-next-error mode.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace orr {

// F10 on every screen: the 80-column text mode, cleared; exit status 0.
[[noreturn]] void quitProgram(Machine& pc);

// The same screen, then a non-zero status with one line naming the error.
[[noreturn]] void quitOnError(Machine& pc, int number, std::string_view what);

}  // namespace orr
