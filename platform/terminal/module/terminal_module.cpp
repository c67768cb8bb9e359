// The terminal front end as a loadable module: its factory.
#include "platform/front_end_module.h"
#include "platform/terminal/terminal_console.h"

namespace {

std::unique_ptr<orr::Console> makeTerminalConsole(const orr::FrontEndOptions& options) {
    return std::make_unique<orr::TerminalConsole>(options);
}

}  // namespace

ORRAMUND_FRONT_END_MODULE(makeTerminalConsole);
