// The program-wide error handler and its two modes.
#include "shell/error_handling.h"

#include "platform/error_channel.h"
#include "shell/quit_program.h"
#include "shell/session.h"

namespace orr {

// Connects the machine's error channel to the session, whose errorMode decides whether an error is
// survived; both handlers capture the session by reference, so it must outlive their use.
void installErrorHandling(Session& session) {
    session.pc.errors().install(
        [&session](int number, std::string_view what) { handleError(session, number, what); });
    session.pc.errors().installFatal(
        [&session](int number, std::string_view what) { quitOnError(session.pc, number, what); });
}

void handleError(Session& session, int number, std::string_view what) {
    // Tested before the missing-file case, so that error 53 also ends the program once an earlier
    // error has switched the mode.
    if (session.errorMode == ErrorMode::quitOnNextError) quitOnError(session.pc, number, what);
    if (number == errnum::fileNotFound) throw MissingFile{};
    session.errorMode = ErrorMode::quitOnNextError;
}

}  // namespace orr
