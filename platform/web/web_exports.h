// The functions the page calls into the program (window.orramund and the
// page's buttons), for the one machine and console of the page.
#pragma once

#include "platform/display_state.h"
#include "platform/web/web_console.h"

namespace orr {

// The console and the machine's display the page's calls act on, from the
// program's start.
void attachWebSession(WebConsole& console, const DisplayState& display);
void detachWebSession();

}  // namespace orr
