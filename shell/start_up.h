// Start-up up to the display-mode step: the configuration file, the command
// line and, when asked for or needed, the display-mode selection screen.
#pragma once

#include <string>
#include <string_view>

#include "shell/dispatch.h"

namespace orr {

struct Session;

// The command line with leading blanks removed and a to z turned into A to Z.
std::string normaliseCommandLine(std::string_view commandLine);

// Reads ORRAMUND.CFG, opens the selection screen for "INSTALL" or when the
// file names no display mode, then resetSession.
Screen startUp(Session& session);

// The selection branch: the header, then the selection screen with
// `currentMode`; its answer becomes the display mode.
void chooseDisplayMode(Session& session, std::string_view currentMode, std::string_view problem);

// After "  FILE NOT FOUND": the selection branch when no display mode is
// known yet, else a key awaited; then resetSession.
Screen recoverFromMissingFile(Session& session);

}  // namespace orr
