// The window front end as a loadable module: its factory.
#include "platform/front_end_module.h"
#include "platform/window/window_console.h"

namespace {

// Copies the front end options into window settings and builds the console from them; settings not
// copied here, such as the view's title, keep their defaults.
std::unique_ptr<orr::Console> makeWindowConsole(const orr::FrontEndOptions& options) {
    orr::WindowSettings settings;
    settings.view.scale = options.scale;
    settings.view.fullscreen = options.fullscreen;
    settings.stepsPerSecond = options.stepsPerSecond;
    settings.script = options.script;
    settings.shotDirectory = options.shotDirectory;
    settings.screenshotDirectory = options.screenshotDirectory;
    // This opens the window and throws WindowUnavailable without a display.
    return std::make_unique<orr::WindowConsole>(std::move(settings));
}

}  // namespace

ORRAMUND_FRONT_END_MODULE(makeWindowConsole);
