// The web console. Every wait is an Emscripten asynchronous call: the
// program's stack is put aside (Asyncify), the browser runs its events and
// draws, and the program goes on when the page has a key for it or the time
// is up. The page's side of these calls is `Module.page` (orramund-page.js).
#include "platform/web/web_console.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/program_quit.h"
#include "platform/shot.h"

// clang-format off
// The picture of one blink phase of `phases`, each shown for `periodMs` in turn.
EM_JS(void, orr_web_show, (const std::uint8_t* rgba, int width, int height, int phase, int phases, double periodMs), {
    Module.page.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, phase, phases, periodMs);
});
EM_JS(void, orr_web_beep, (), { Module.page.beep(); });
// Waits until the page has a key (or a script) for the program, or the time
// (milliseconds, negative for no limit) is up. The page counts as waiting for
// a key only for waits without a limit.
EM_ASYNC_JS(void, orr_web_wait, (double milliseconds), { await Module.page.waitForInput(milliseconds); });
// Lets the browser run its events and draw, then goes on at once.
EM_ASYNC_JS(void, orr_web_yield, (), { await Module.page.yieldToBrowser(); });
// clang-format on

namespace orr {
namespace {

constexpr double frameMs = 16;          // busy loops hand over to the browser this often
constexpr std::size_t keyBufferSize = 32;
constexpr double forever = -1;

// The blink phases of a screen: the cursor (while a line is typed) turns
// twice as fast as blinking text, on the same edges, so a screen shows one,
// two or four pictures in turn.
struct BlinkPhases {
    int count = 1;
    long long periodMs = textBlinkHalfPeriodMs;
};

BlinkPhases blinkPhasesOf(const DisplayState& display, const RenderOptions& options) {
    if (!displayBlinks(display, options)) return {};
    if (options.showCursor && display.lineEntry) return {4, cursorBlinkHalfPeriodMs};
    return {2, textBlinkHalfPeriodMs};
}

}  // namespace

WebConsole::WebConsole(WebSettings settings) : settings_(std::move(settings)) {
    if (!settings_.script.empty()) scripts_.emplace_back(settings_.script, settings_.shotDirectory);
}

std::string WebConsole::queueScript(std::string_view text) {
    KeyScript script = parseKeyScript(text);
    if (!script.ok()) return script.error;
    if (!script.items.empty()) scripts_.emplace_back(std::move(script.items), settings_.shotDirectory);
    return {};
}

void WebConsole::press(std::string_view keyText) {
    const KeyScript script = parseKeyScript(keyText);
    if (!script.ok()) return;
    for (const KeyScriptItem& item : script.items)
        if (const auto* key = std::get_if<ScriptKey>(&item); key && keys_.size() < keyBufferSize)
            keys_.push_back(key->key);
}

bool WebConsole::present(const DisplayState& display) {
    // Every phase of a blinking screen at once: the page then blinks it alone.
    RenderOptions options;
    options.phosphor = phosphor_;
    options.showCursor = true;
    options.monochromeText = true;
    const BlinkPhases phases = blinkPhasesOf(display, options);
    for (int phase = 0; phase < phases.count; ++phase) {
        const long long ms = phase * phases.periodMs;
        options.textBlinkOn = textBlinkOnAt(ms);
        options.cursorBlinkOn = cursorBlinkOnAt(ms);
        renderDisplay(display, options, frame_);
        orr_web_show(frame_.rgba.data(), frame_.width, frame_.height, phase, phases.count,
                     static_cast<double>(phases.periodMs));
    }
    return phases.count > 1;
}

void WebConsole::beep() { orr_web_beep(); }

std::optional<ScriptPlayer::Read> WebConsole::readScripts(const DisplayState& display, KeyWait wait) {
    while (!scripts_.empty()) {
        ScriptPlayer::Read read;
        try {
            read = scripts_.front().read(display, wait);
        } catch (const ShotError& e) {
            throw ProgramQuit{1, std::string("orramund: ") + e.what()};
        }
        if (read.outcome != ScriptPlayer::Outcome::ended) return read;
        scripts_.pop_front();
    }
    return std::nullopt;
}

std::optional<KeyText> WebConsole::takeKey() {
    if (keys_.empty()) return std::nullopt;
    KeyText key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void WebConsole::yieldNowAndThen(const DisplayState& display) {
    if (emscripten_get_now() - lastYield_ < frameMs) return;
    present(display);
    orr_web_yield();
    lastYield_ = emscripten_get_now();
}

void WebConsole::waitForInput(const DisplayState& display, double milliseconds) {
    present(display);
    orr_web_wait(milliseconds);
    lastYield_ = emscripten_get_now();
}

std::optional<KeyText> WebConsole::nextKey(const DisplayState& display, KeyWait wait) {
    for (;;) {
        if (const auto read = readScripts(display, wait)) {
            // Scripts run at full speed, handing over to the browser now and then.
            yieldNowAndThen(display);
            if (read->outcome == ScriptPlayer::Outcome::key) return read->key;
            return std::nullopt;
        }
        if (auto key = takeKey()) return key;
        if (wait == KeyWait::busy) {
            yieldNowAndThen(display);
            return takeKey();
        }
        // Nothing to read: sleep until the page has a key. A poll that finds
        // none would only be asked again, so it sleeps as a waiting read does.
        waitForInput(display, forever);
    }
}

void WebConsole::frameDone(const DisplayState& display) {
    if (settings_.stepsPerSecond > 0) {
        const double due = lastFrame_ + 1000.0 / settings_.stepsPerSecond;
        const double left = due - emscripten_get_now();
        if (left > 0 && keys_.empty()) waitForInput(display, left);
        else yieldNowAndThen(display);
    } else {
        yieldNowAndThen(display);
    }
    lastFrame_ = emscripten_get_now();
}

}  // namespace orr
