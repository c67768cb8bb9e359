// The web page's front end: keys from queued key scripts first and then the
// page's keyboard, waits that hand control back to the browser (so a page
// that waits for a key uses no CPU), the beep through Web Audio and the
// canvas drawn from the shared frame renderer.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "platform/display_state.h"
#include "platform/render.h"

namespace orr {

struct WebSettings {
    int stepsPerSecond = 20;               // frameDone's pace; 0 unpaced
    std::vector<KeyScriptItem> script;     // typed before the keyboard
    std::filesystem::path shotDirectory;   // for the scripts' {SHOT name}
};

class WebConsole : public Console {
public:
    explicit WebConsole(WebSettings settings);

    std::optional<KeyText> nextKey(const DisplayState& display, KeyWait wait) override;
    void beep() override;
    void frameDone(const DisplayState& display) override;

    // What the page asks between the program's reads (the program is then
    // waiting, so the machine stands still).
    // Queues a key script after those queued before; the parse error, or "".
    std::string queueScript(std::string_view text);
    // A key of the page's keyboard, written as key-script text ("a", "{F1}").
    void press(std::string_view keyText);
    // Draws the screen as it stands for the page; true while anything on it blinks.
    bool present(const DisplayState& display);
    void setPhosphor(Phosphor phosphor) { phosphor_ = phosphor; }
    Phosphor phosphor() const { return phosphor_; }

private:
    std::optional<ScriptPlayer::Read> readScripts(const DisplayState& display, KeyWait wait);
    std::optional<KeyText> takeKey();
    void yieldNowAndThen(const DisplayState& display);
    void waitForInput(const DisplayState& display, double milliseconds);

    WebSettings settings_;
    std::deque<ScriptPlayer> scripts_;
    std::deque<KeyText> keys_;
    Phosphor phosphor_ = Phosphor::white;
    RenderedFrame frame_;
    double lastYield_ = 0;   // milliseconds on the page's clock
    double lastFrame_ = 0;
};

}  // namespace orr
