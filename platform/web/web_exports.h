// The functions the page calls into the program (window.orramund and the
// page's buttons), for the one machine and console of the page.
#pragma once

#include <functional>
#include <string>

#include "platform/display_state.h"
#include "platform/web/web_console.h"

namespace orr {

// The console and the machine's display the page's calls act on, from the
// program's start.
void attachWebSession(WebConsole& console, const DisplayState& display);
void detachWebSession();

// What writes the query of the page's address for the screen on show
// (orramund_link); it is dropped when the session is detached.
void setWebLinkSource(std::function<std::string()> source);

}  // namespace orr
