// The PC speaker's beep through SDL audio: about 800 Hz for a quarter of a
// second. Without an audio device the beep is skipped quietly.
#pragma once

#include <SDL.h>

namespace orr {

class Beeper {
public:
    Beeper() = default;
    ~Beeper();
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;

    void beep();

private:
    bool open();
    SDL_AudioDeviceID device_ = 0;
    bool failed_ = false;  // no device: never try again
    bool audioStarted_ = false;
};

}  // namespace orr
