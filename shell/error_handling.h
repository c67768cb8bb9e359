// The program-wide error handler: every error of every operation reaches it
// with its classic number.
#pragma once

#include <string_view>

namespace orr {

struct Session;

// Thrown by the handler for a missing file in normal mode: the dispatcher
// shows "  FILE NOT FOUND" and starts again from the display-mode step.
struct MissingFile {};

// Installs handleError on the machine's error channel.
void installErrorHandling(Session& session);

// A missing file (53) in normal mode throws MissingFile; the first other
// error switches to quit-on-next-error and returns, so the failing operation
// is abandoned and the program goes on; any error in that mode ends the program.
void handleError(Session& session, int number, std::string_view what);

}  // namespace orr
