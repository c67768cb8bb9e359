// Front ends kept in shared objects (orramund-NAME.so in the program's module
// folder), so that their libraries are loaded only when that front end runs.
// A module defines its factory and exports it with
//     ORRAMUND_FRONT_END_MODULE(makeMyConsole)
// and the program gets a Console from it through openFrontEnd
// (platform/loader/front_end_loader.h). Builds without dlopen (the web page)
// use neither the loader nor this macro.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/console.h"
#include "platform/key_script.h"

namespace orr {

// How the terminal front end draws graphics screens: as its terminal
// answers that it can, or one way forced.
enum class TerminalGraphics { automatic, sixel, kitty, symbols };

// What the command line gives every front end; a front end ignores what it has no use for.
struct FrontEndOptions {
    std::vector<KeyScriptItem> script;    // typed before the front end's own keys
    std::filesystem::path shotDirectory;  // where the script's {SHOT name} writes
    std::filesystem::path screenshotDirectory;  // where the user's own screenshots go
    int stepsPerSecond = 20;              // pace of continuous stepping; 0 unpaced
    int scale = 1;                        // window size as a multiple of the display
    bool fullscreen = false;
    TerminalGraphics terminalGraphics = TerminalGraphics::automatic;
};

// Thrown by a factory that cannot start its front end (no display, no
// terminal); what() says why in a few words.
struct FrontEndUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using FrontEndFactory = std::unique_ptr<Console> (*)(const FrontEndOptions&);

// Raise when FrontEndOptions or Console change shape: a module built for
// another shape is refused instead of being called.
inline constexpr int frontEndInterfaceVersion = 2;

struct FrontEndModuleEntry {
    int interfaceVersion;
    std::size_t optionsSize;
    FrontEndFactory create;
};

}  // namespace orr

// The one symbol a module exports; the loader looks it up by this name.
extern "C" const orr::FrontEndModuleEntry orramund_front_end;

#define ORRAMUND_FRONT_END_MODULE(factory)                                              \
    extern "C" const orr::FrontEndModuleEntry orramund_front_end{                       \
        orr::frontEndInterfaceVersion, sizeof(orr::FrontEndOptions), &(factory)}
