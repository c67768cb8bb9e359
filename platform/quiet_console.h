// A console with no keyboard and no display, for drawing screens that nobody
// watches (the ephemeris command's text pages, the test card, benchmarks):
// polls find no key, and a read that would wait ends the run as a used-up
// key script does.
#pragma once

#include "platform/console.h"
#include "platform/program_quit.h"

namespace orr {

class QuietConsole : public Console {
public:
    std::optional<KeyText> nextKey(const DisplayState&, KeyWait wait) override {
        if (wait == KeyWait::block) throw ProgramQuit{0, {}};
        return std::nullopt;
    }
    void beep() override {}
};

}  // namespace orr
