// The program's entry on an emulated PC: start-up, then the screens until
// the user quits. Ends by throwing ProgramQuit (F10, end of input, fatal error).
#pragma once

#include "platform/machine.h"
#include "shell/start_options.h"

namespace orr {

[[noreturn]] void startProgram(Machine& pc, const StartOptions& options);

}  // namespace orr
