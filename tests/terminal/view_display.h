// The display as the program leaves it at the end of a key script, run in
// process in display mode 4 (or the mode given) on 10 April 1987.
#pragma once

#include <fstream>
#include <string_view>

#include "platform/display_state.h"
#include "platform/headless_console.h"
#include "screens/in_process_run.h"
#include "support/test_machine.h"

namespace orr::test {

class LastDisplayConsole : public Console {
public:
    explicit LastDisplayConsole(std::string_view script) : player_(parseKeyScript(script).items, {}) {}
    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override {
        const ScriptPlayer::Read read = player_.read(display, wait);
        if (read.outcome == ScriptPlayer::Outcome::key) return read.key;
        if (read.outcome == ScriptPlayer::Outcome::noKey) return std::nullopt;
        last = display;
        throw ProgramQuit{0, {}};
    }
    void beep() override {}
    DisplayState last;

private:
    ScriptPlayer player_;
};

inline DisplayState displayAfter(std::string_view script, char mode = '4') {
    TempDirectory dir;
    std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << mode << "\r\n";
    LastDisplayConsole console(script);
    const auto disk = makeDiskFileSystem();
    runProgramInProcess(console, *disk, dir.path());
    return console.last;
}

}  // namespace orr::test
