// Start-up and the restart after a missing file.
#include "shell/start_up.h"

#include "pages/header_box.h"
#include "views/display_mode.h"
#include "shell/config_file.h"
#include "shell/display_mode_selection.h"
#include "shell/reset_session.h"
#include "shell/session.h"
#include "shell/shown_clock.h"

namespace orr {
namespace {
constexpr std::string_view installWord = "INSTALL";
constexpr std::string_view fileNotFoundText = "  FILE NOT FOUND";
constexpr std::string_view pressAnyKeyText = "  Press any key to continue";

bool isFunctionKey(const KeyText& key) {
    // A function key arrives as two characters, a zero and then a scan code; a key text of one
    // character fails here.
    if (key.size() != 2 || key[0] != '\0') return false;
    const auto code = static_cast<unsigned char>(key[1]);
    // Ten consecutive codes, F1 to F10. The unsigned cast keeps codes above 127 from comparing as
    // negative where char is signed.
    return code >= scan::f1 && code < scan::f1 + 10;
}
}  // namespace

std::string normaliseCommandLine(std::string_view commandLine) {
    const std::size_t start = commandLine.find_first_not_of(' ');
    // An empty or all-blank line makes find_first_not_of give npos, and substr would throw on
    // that. "  install" becomes "INSTALL"; trailing blanks stay.
    std::string text(start == std::string_view::npos ? std::string_view{} : commandLine.substr(start));
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void chooseDisplayMode(Session& session, std::string_view currentMode, std::string_view problem) {
    drawShownHeader(session.pc, session);
    // After an earlier error a failed write of the choice would end the
    // program, though the screen says "not saved" and the run can go on.
    const bool raiseWriteFault = session.errorMode != ErrorMode::quitOnNextError;
    session.display.modeNumber = selectDisplayMode(session.pc, currentMode, problem, raiseWriteFault);
}

Screen startUp(Session& session) {
    const ConfigItem config = readConfig(session.pc.files());
    session.configText = config.item;
    // A file that names no display mode is offered for mending on the
    // selection screen, with no current mode.
    const std::string current = displayModeOf(session.configText) ? session.configText : std::string();
    // INSTALL opens the selection even when the file names a mode, which is then passed on as the
    // current one.
    if (normaliseCommandLine(session.options.commandLine) == installWord || current.empty())
        chooseDisplayMode(session, current, config.problem);
    else
        session.display.modeNumber = current;
    return resetSession(session);
}

Screen recoverFromMissingFile(Session& session) {
    Machine& pc = session.pc;
    pc.clearScreen();
    pc.printAt(1, 1, fileNotFoundText);
    // Empty means that the file went missing before a mode was settled, and resetSession needs
    // one.
    if (session.display.modeNumber.empty()) {
        chooseDisplayMode(session, {}, {});
    } else {
        pc.printAt(2, 1, pressAnyKeyText);
        // Function keys are swallowed; the first other key ends the wait.
        while (isFunctionKey(pc.waitKey())) {}
    }
    return resetSession(session);
}

}  // namespace orr
