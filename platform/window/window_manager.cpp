// The X root window's _NET_SUPPORTING_WM_CHECK, set by every EWMH window manager.
#include "platform/window/window_manager.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace orr {

bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo reads this version to know which struct layout the caller was built
    // with, so it must be set before the call.
    SDL_VERSION(&info.version);
    // Where nothing can be learned the answer is true, which keeps setFullscreen on SDL's own full
    // screen request.
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info)) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // True asks only for an atom that already exists; None means no client has ever named it on
    // this server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &data);
    if (data != nullptr) XFree(data);
    return status == Success && type == XA_WINDOW && count == 1;
#else
    return true;
#endif
}

}  // namespace orr
