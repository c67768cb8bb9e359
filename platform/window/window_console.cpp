// The window console: key reads, drawing only when the screen has changed
// (only the blinking cells when they turn), sleeping while the program waits
// for a key, pacing of continuous stepping.
#include "platform/window/window_console.h"

#include <algorithm>
#include <limits>

#include "platform/program_quit.h"
#include "platform/shot.h"
#include "platform/screenshot.h"
#include "platform/step_pace.h"
#include "platform/window/window_keys.h"

namespace orr {
namespace {

constexpr auto frameTime = std::chrono::milliseconds(16);  // busy loops show the screen this often
constexpr int frameMilliseconds = 16;
constexpr auto busyPumpTime = std::chrono::milliseconds(1);  // a long loop's reads look at the window this often
constexpr long long edgeMarginMs = 2;  // a sleep to a blink edge ends just after it, never just before
constexpr std::size_t keyBufferSize = 32;

}  // namespace

WindowConsole::WindowConsole(WindowSettings settings)
    : settings_(std::move(settings)),
      view_(settings_.view),
      script_(settings_.script, settings_.shotDirectory) {
    SDL_StartTextInput();
}

long long WindowConsole::elapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
}

RenderOptions WindowConsole::optionsAt(long long ms) const {
    RenderOptions options;
    options.phosphor = phosphor_;
    options.textBlinkOn = textBlinkOnAt(ms);
    options.showCursor = true;
    options.cursorBlinkOn = cursorBlinkOnAt(ms);
    options.monochromeText = true;
    return options;
}

void WindowConsole::refresh(const DisplayState& display) {
    const RenderOptions options = optionsAt(elapsedMs());
    if (shown_.update(display) || dirty_) {
        renderDisplay(display, options, frame_);
        view_.load(frame_.width, frame_.height, frame_.rgba);
        view_.show();
    } else if (options.textBlinkOn != shownOptions_.textBlinkOn ||
               options.cursorBlinkOn != shownOptions_.cursorBlinkOn) {
        const PixelRect changed = renderBlinkingCells(display, options, frame_);
        shownOptions_ = options;
        if (changed.empty()) return;
        view_.update(frame_.rgba, changed);
        view_.show();
    } else {
        return;
    }
    shownOptions_ = options;
    dirty_ = false;
    lastShown_ = Clock::now();
}

int WindowConsole::sleepMilliseconds(const DisplayState& display) const {
    const long long ms = elapsedMs();
    const RenderOptions options = optionsAt(ms);
    long long sleep = -1;
    if (displayBlinks(display, options))
        sleep = msToNextBlinkEdge(ms, options.showCursor && display.lineEntry) + edgeMarginMs;
    if (const auto due = beeper_.closeDue()) {
        const long long untilDue =
            std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::now()).count());
        sleep = sleep < 0 ? untilDue : std::min(sleep, untilDue);
    }
    return static_cast<int>(std::min<long long>(sleep, std::numeric_limits<int>::max()));
}

void WindowConsole::saveScreenshot(const DisplayState& display) {
    const auto path = orr::saveScreenshot(display, phosphor_, settings_.screenshotDirectory);
    view_.setTitle(settings_.view.title +
                   (path ? " - saved " + path->filename().string() : std::string(" - screenshot not saved")));
}

void WindowConsole::handle(const DisplayState& display, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: throw ProgramQuit{0, {}};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramQuit{0, {}};
            dirty_ = true;  // resized, exposed, restored: draw again
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: dirty_ = true; break;
        case SDL_KEYDOWN: {
            switch (windowCommandOf(event.key.keysym)) {
                case WindowCommand::toggleFullscreen: view_.toggleFullscreen(); dirty_ = true; return;
                case WindowCommand::screenshot: saveScreenshot(display); return;
                case WindowCommand::nextPhosphor: phosphor_ = nextPhosphor(phosphor_); dirty_ = true; return;
                case WindowCommand::none: break;
            }
            if (auto key = specialKeyOf(event.key.keysym); key && keys_.size() < keyBufferSize)
                keys_.push_back(std::move(*key));
            break;
        }
        case SDL_TEXTINPUT:
            for (KeyText& key : typedKeysOf(event.text.text))
                if (keys_.size() < keyBufferSize) keys_.push_back(std::move(key));
            break;
        default: break;
    }
}

void WindowConsole::handleEvents(const DisplayState& display, int waitMilliseconds) {
    SDL_Event event;
    const bool got = waitMilliseconds < 0   ? SDL_WaitEvent(&event) != 0
                     : waitMilliseconds > 0 ? SDL_WaitEventTimeout(&event, waitMilliseconds) != 0
                                            : SDL_PollEvent(&event) != 0;
    if (got) {
        handle(display, event);
        while (SDL_PollEvent(&event) != 0) handle(display, event);
    }
    beeper_.closeIfDone(Clock::now());
}

std::optional<KeyText> WindowConsole::takeKey() {
    if (keys_.empty()) return std::nullopt;
    KeyText key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

std::optional<KeyText> WindowConsole::readScript(const DisplayState& display, KeyWait wait, bool& ended) {
    ScriptPlayer::Read read;
    try {
        read = script_.read(display, wait);
    } catch (const ShotError& e) {
        throw ProgramQuit{1, std::string("orramund: ") + e.what()};
    }
    ended = read.outcome == ScriptPlayer::Outcome::ended;
    if (ended) return std::nullopt;
    // Keys typed meanwhile wait until the script is used up; an {IDLE n}
    // lasts about n frames.
    refresh(display);
    handleEvents(display, read.outcome == ScriptPlayer::Outcome::noKey && wait == KeyWait::idle ? frameMilliseconds : 0);
    if (read.outcome == ScriptPlayer::Outcome::key) return read.key;
    return std::nullopt;
}

std::optional<KeyText> WindowConsole::nextKey(const DisplayState& display, KeyWait wait) {
    if (!script_.ended()) {
        bool ended = false;
        auto key = readScript(display, wait, ended);
        if (!ended) return key;
    }
    if (wait == KeyWait::busy) {
        // Long loops ask at every step (every star): the window's events are
        // read only every few of them, a key still ends the loop at once to the eye.
        const auto now = Clock::now();
        if (now - lastPumped_ < busyPumpTime) return takeKey();
        lastPumped_ = now;
        if (now - lastShown_ >= frameTime) refresh(display);
        handleEvents(display, 0);
        return takeKey();
    }
    // Idle and waiting reads sleep until an event comes or something on the
    // screen blinks; an idle read returns after one such sleep.
    for (bool slept = false;; slept = true) {
        refresh(display);
        handleEvents(display, 0);
        if (auto key = takeKey()) return key;
        if (slept && wait == KeyWait::idle) return std::nullopt;
        handleEvents(display, sleepMilliseconds(display));
    }
}

void WindowConsole::frameDone(const DisplayState& display) {
    refresh(display);
    handleEvents(display, 0);
    // Sleep out the step's time, but stop at once when a key arrives.
    while (keys_.empty()) {
        const int left = stepMillisecondsLeft(lastFrame_, settings_.stepsPerSecond);
        if (left <= 0) break;
        handleEvents(display, left);
    }
    lastFrame_ = Clock::now();
}

}  // namespace orr
