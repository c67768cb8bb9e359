// The PC speaker's beep through SDL audio: about 800 Hz for a quarter of a
// second. Without an audio device the beep is skipped quietly. The device is
// closed again once the beep has sounded, so that no sound thread wakes while
// the program waits.
#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

namespace orr {

class Beeper {
public:
    Beeper() = default;
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    using Clock = std::chrono::steady_clock;

    void beep();
    // When the open device should be looked at again to close it; nothing while none is open.
    std::optional<Clock::time_point> closeDue() const;
    // Closes the device when its beep has sounded by `now`.
    void closeIfDone(Clock::time_point now);

private:
    bool open();
    SDL_AudioDeviceID device_ = 0;
    Clock::time_point closeDue_{};
    bool failed_ = false;  // no device: never try again
    bool audioStarted_ = false;
};

}  // namespace orr
