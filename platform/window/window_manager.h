// Whether a window manager runs on the window's display: without one (a bare
// X server, a kiosk) nothing makes a window full screen when SDL asks for it.
#pragma once

#include <SDL.h>

namespace orr {

// True unless the window is on an X display whose root names no window
// manager (_NET_SUPPORTING_WM_CHECK); other video drivers always have one.
bool windowManagerRuns(SDL_Window* window);

}  // namespace orr
