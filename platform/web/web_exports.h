// The functions the page calls into the program (window.orramund and the
// page's buttons), for the one machine and console of the page.
#pragma once

#include "platform/machine.h"
#include "platform/web/web_console.h"

namespace orr {

// The machine and console the page's calls act on, from the program's start.
void attachWebSession(WebConsole& console, const Machine& machine);
void detachWebSession();

}  // namespace orr
