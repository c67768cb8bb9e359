// Ending the program: the screen goes back to clean text mode first.
#include "shell/quit_program.h"

#include <string>

#include "platform/program_quit.h"

namespace orr {
namespace {
constexpr int errorExitStatus = 1;

void leaveScreen(Machine& pc) {
    pc.selectTextMode();
    pc.clearScreen();
}
}  // namespace

void quitProgram(Machine& pc) {
    leaveScreen(pc);
    throw ProgramQuit{0, {}};
}

void quitOnError(Machine& pc, int number, std::string_view what) {
    leaveScreen(pc);
    std::string message = "orramund: error " + std::to_string(number) + ": " + std::string(errorMessage(number));
    if (!what.empty()) message += " (" + std::string(what) + ")";
    throw ProgramQuit{errorExitStatus, message};
}

}  // namespace orr
