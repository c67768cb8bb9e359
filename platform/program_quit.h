// The way out of the program from anywhere: F10, the end of a key script,
// closing the window, or an error that ends the run.
#pragma once

#include <string>

namespace orr {

// Thrown to end the program; main turns it into the exit status. A non-zero
// status carries the one line that is printed on standard error.
struct ProgramQuit {
    int status = 0;
    std::string message;
};

}  // namespace orr
