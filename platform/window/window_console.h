// The window front end: shows the machine's display in an SDL window, takes
// keys from an optional key script first and then the keyboard, sounds the
// beep and paces continuous stepping.
#pragma once

#include <SDL.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/console.h"
#include "platform/headless_console.h"
#include "platform/display_snapshot.h"
#include "platform/render.h"
#include "platform/window/beeper.h"
#include "platform/window/window_view.h"

namespace orr {

struct WindowSettings {
    WindowViewSettings view;
    int stepsPerSecond = 20;                 // frameDone's pace; 0 unpaced
    std::vector<KeyScriptItem> script;       // typed before the keyboard
    std::filesystem::path shotDirectory;     // for the script's {SHOT name}
    std::filesystem::path screenshotDirectory;  // where Ctrl+F5 saves orramund-NNNN.png
};

class WindowConsole : public Console {
public:
    // Opens the window; throws WindowUnavailable without a display.
    explicit WindowConsole(WindowSettings settings);

    // Throws ProgramQuit{0} when the window is closed.
    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override;
    void beep() override { beeper_.beep(); }
    void frameDone(const DisplayState& display) override;

private:
    using Clock = std::chrono::steady_clock;

    long long elapsedMs() const;
    RenderOptions optionsAt(long long ms) const;
    // Shows the display: the whole frame when it changed (or the window needs
    // it), only the blinking cells at a blink edge, nothing otherwise.
    void refresh(const DisplayState& display);
    // How long an idle wait may sleep: to the next blink edge or the beeper's
    // closing, -1 for no limit.
    int sleepMilliseconds(const DisplayState& display) const;
    std::optional<KeyText> readScript(const DisplayState& display, KeyWait wait, bool& ended);
    void handleEvents(const DisplayState& display, int waitMilliseconds);  // -1 waits without limit
    void handle(const DisplayState& display, const SDL_Event& event);
    void saveScreenshot(const DisplayState& display);
    std::optional<KeyText> takeKey();

    WindowSettings settings_;
    WindowView view_;
    Beeper beeper_;
    ScriptPlayer script_;
    std::deque<KeyText> keys_;
    Phosphor phosphor_ = Phosphor::white;
    DisplaySnapshot shown_;            // what the window shows now
    RenderOptions shownOptions_;       // the blink phases it shows
    bool dirty_ = true;                // the window must be drawn again
    RenderedFrame frame_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_{};
    Clock::time_point lastPumped_{};  // the window's events were last read by a busy read
    Clock::time_point lastFrame_{};
};

}  // namespace orr
