// A square wave queued on an SDL audio device, opened at the first beep.
#include "platform/window/beeper.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace orr {
namespace {

constexpr int sampleRate = 44100;
constexpr int toneHz = 800;
constexpr int toneSamples = sampleRate / 4;  // a quarter of a second
constexpr Sint16 amplitude = 6000;           // well below full scale: a speaker, not an alarm
// The device closes this long after a beep began: the tone and the device's own buffer have played.
constexpr auto closeDelay = std::chrono::milliseconds(400);
constexpr auto closeRetry = std::chrono::milliseconds(100);

const std::vector<Sint16>& tone() {
    static const std::vector<Sint16> samples = [] {
        std::vector<Sint16> out(toneSamples);
        constexpr int halfPeriod = sampleRate / (2 * toneHz);
        for (int i = 0; i < toneSamples; ++i) out[static_cast<std::size_t>(i)] = (i / halfPeriod) % 2 ? amplitude : -amplitude;
        return out;
    }();
    return samples;
}

// Whether a sound device or server is likely there: without one, opening
// audio only fills standard error with the sound libraries' complaints.
bool soundLikely() {
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec);
}

}  // namespace

Beeper::~Beeper() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Beeper::open() {
    if (device_ != 0) return true;
    if (failed_) return false;
    failed_ = true;  // until proven otherwise
    if (!soundLikely()) return false;
    if (!audioStarted_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    failed_ = false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Beeper::beep() {
    if (!open()) return;
    const auto& samples = tone();
    const auto bytes = static_cast<Uint32>(samples.size() * sizeof(Sint16));
    // A beep while one sounds restarts it rather than piling up behind it.
    if (SDL_GetQueuedAudioSize(device_) > bytes / 2) SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(), bytes);
    closeDue_ = Clock::now() + closeDelay;
}

std::optional<Beeper::Clock::time_point> Beeper::closeDue() const {
    if (device_ == 0) return std::nullopt;
    return closeDue_;
}

void Beeper::closeIfDone(Clock::time_point now) {
    if (device_ == 0 || now < closeDue_) return;
    if (SDL_GetQueuedAudioSize(device_) > 0) {
        closeDue_ = now + closeRetry;
        return;
    }
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace orr
