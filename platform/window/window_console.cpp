// The window console: key reads, drawing only when the screen has changed
// (or its blinking text turns), idle waits of up to one frame, pacing.
#include "platform/window/window_console.h"

#include <algorithm>
#include <thread>

#include "platform/program_quit.h"
#include "platform/shot.h"
#include "platform/screenshot.h"
#include "platform/window/window_keys.h"

namespace orr {
namespace {

constexpr auto frameTime = std::chrono::milliseconds(16);
constexpr int frameMilliseconds = 16;
constexpr int blinkHalfPeriodMs = 250;   // blinking text: about 2 Hz
constexpr int blockWaitMs = 100;         // a waiting read still looks at the window this often
constexpr std::size_t keyBufferSize = 32;

Phosphor nextPhosphor(Phosphor p) {
    switch (p) {
        case Phosphor::white: return Phosphor::amber;
        case Phosphor::amber: return Phosphor::green;
        case Phosphor::green: break;
    }
    return Phosphor::white;
}

}  // namespace

WindowConsole::WindowConsole(WindowSettings settings)
    : settings_(std::move(settings)),
      view_(settings_.view),
      script_(settings_.script, settings_.shotDirectory) {
    SDL_StartTextInput();
}

bool WindowConsole::blinkPhase() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count();
    return (ms / blinkHalfPeriodMs) % 2 == 0;
}

void WindowConsole::refresh(const DisplayState& display, bool force) {
    bool changed = shown_.update(display);
    const bool blink = blinkPhase();
    if (blink != shownBlink_ && shown_.anyBlinking()) changed = true;
    if (!changed && !dirty_ && !force) return;
    renderDisplay(display, phosphor_, blink, frame_);
    view_.load(frame_.width, frame_.height, frame_.rgba);
    view_.show();
    shownBlink_ = blink;
    dirty_ = false;
    lastShown_ = Clock::now();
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
    if (waitMilliseconds > 0 ? SDL_WaitEventTimeout(&event, waitMilliseconds) != 0 : SDL_PollEvent(&event) != 0) {
        handle(display, event);
        while (SDL_PollEvent(&event) != 0) handle(display, event);
    }
}

std::optional<KeyText> WindowConsole::takeKey() {
    if (keys_.empty()) return std::nullopt;
    KeyText key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

std::optional<KeyText> WindowConsole::nextKey(const DisplayState& display, KeyWait wait) {
    if (!script_.ended()) {
        ScriptPlayer::Read read;
        try {
            read = script_.read(display, wait);
        } catch (const ShotError& e) {
            throw ProgramQuit{1, std::string("orramund: ") + e.what()};
        }
        if (read.outcome != ScriptPlayer::Outcome::ended) {
            // Keys typed meanwhile wait until the script is used up.
            refresh(display, false);
            handleEvents(display, read.outcome == ScriptPlayer::Outcome::noKey && wait == KeyWait::idle
                                      ? frameMilliseconds : 0);
            if (read.outcome == ScriptPlayer::Outcome::key) return read.key;
            return std::nullopt;
        }
    }
    switch (wait) {
        case KeyWait::busy:
            if (Clock::now() - lastShown_ >= frameTime) refresh(display, false);
            handleEvents(display, 0);
            return takeKey();
        case KeyWait::idle:
            refresh(display, false);
            handleEvents(display, 0);
            if (keys_.empty()) handleEvents(display, frameMilliseconds);
            return takeKey();
        case KeyWait::block: break;
    }
    for (;;) {
        refresh(display, false);
        if (auto key = takeKey()) return key;
        handleEvents(display, shown_.anyBlinking() ? blinkHalfPeriodMs / 4 : blockWaitMs);
    }
}

void WindowConsole::frameDone(const DisplayState& display) {
    refresh(display, false);
    handleEvents(display, 0);
    if (settings_.stepsPerSecond > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / settings_.stepsPerSecond));
        const auto due = lastFrame_ + period;
        // Wait out the step's time, but stop at once when a key arrives.
        while (keys_.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            if (left <= 0) break;
            handleEvents(display, static_cast<int>(std::min<long long>(left, frameMilliseconds)));
        }
    }
    lastFrame_ = Clock::now();
}

}  // namespace orr
