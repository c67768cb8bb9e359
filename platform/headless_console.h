// The headless front end: keys from a key script, one per keyboard read,
// screens saved at {SHOT name}, beeps only counted, never paced.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/console.h"
#include "platform/key_script.h"
#include "platform/display_state.h"
#include "platform/key_text.h"

namespace orr {

// Plays a key script to the keyboard reads of a machine. Shared by the
// headless console and the window, whose script comes before the keyboard.
class ScriptPlayer {
public:
    enum class Outcome { key, noKey, ended };
    struct Read {
        Outcome outcome = Outcome::ended;
        KeyText key;
    };

    ScriptPlayer(std::vector<KeyScriptItem> items, std::filesystem::path shotDirectory);

    // One keyboard read: shots the script reaches are written first (from the
    // display as it stands), then the next key, or no key while an {IDLE n}
    // lasts (a waiting read skips what is left of it), or the end.
    // Throws ShotError when a shot cannot be written.
    Read read(const DisplayState& display, KeyWait wait);

    bool ended() const { return next_ >= items_.size(); }

private:
    std::vector<KeyScriptItem> items_;
    std::filesystem::path shotDirectory_;
    std::size_t next_ = 0;
    long idleLeft_ = -1;  // polls left of the current {IDLE n}; -1 before it starts
};

class HeadlessConsole : public Console {
public:
    HeadlessConsole(std::vector<KeyScriptItem> script, std::filesystem::path shotDirectory);

    // Throws ProgramQuit{0} once the script is used up, and ProgramQuit{1}
    // with the reason when a shot cannot be written.
    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override;
    void beep() override { ++beeps_; }
    int beeps() const { return beeps_; }

private:
    ScriptPlayer player_;
    int beeps_ = 0;
};

}  // namespace orr
