// The program's entry: the global state, the error handling, the text
// screen, then the dispatcher from the start-up screen on.
#include "shell/start_program.h"

#include <memory>

#include "pages/header_box.h"
#include "shell/dispatch.h"
#include "shell/error_handling.h"
#include "shell/session.h"

namespace orr {

void startProgram(Machine& pc, const StartOptions& options) {
    // One state for the whole run; it is large (the star catalogue), so it
    // lives on the heap.
    auto session = std::make_unique<Session>(pc, options);
    installErrorHandling(*session);
    pc.showKeyLine(false);
    setNormalColours(pc);
    pc.clearScreen();
    pc.selectTextMode();
    runDispatcher(*session, Screen::startUp);
}

}  // namespace orr
