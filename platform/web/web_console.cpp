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
// The picture in one blink phase: 0 with the blinking glyphs shown, 1 without.
EM_JS(void, orr_web_show, (const std::uint8_t* rgba, int width, int height, int phase, int blinks), {
    Module.page.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, phase, blinks !== 0);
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

}  // namespace

bool screenBlinks(const DisplayState& display) {
    return display.mode == 0 &&
           std::any_of(display.cells.begin(), display.cells.end(), [](const TextCell& c) { return c.blink; });
}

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
    // Both phases of a blinking screen at once: the page then blinks it alone.
    const bool blinking = screenBlinks(display);
    renderDisplay(display, phosphor_, true, frame_);
    orr_web_show(frame_.rgba.data(), frame_.width, frame_.height, 0, blinking ? 1 : 0);
    if (blinking) {
        renderDisplay(display, phosphor_, false, frame_);
        orr_web_show(frame_.rgba.data(), frame_.width, frame_.height, 1, 1);
    }
    return blinking;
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
