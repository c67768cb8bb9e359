// Preloaded into the window benchmark's program (LD_PRELOAD): counts the
// frames the window presents and the sleeps it wakes from (its waits for
// events), and keeps both counts in the file named by
// ORRAMUND_BENCH_WINDOW_COUNTS as "presents waits".
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

struct SDL_Renderer;
union SDL_Event;

namespace {

std::atomic<long> presents{0}, waits{0};

// The real function of that name: SDL is loaded with the window module, not
// with the program, so it may lie outside the preload's search order.
template <class Function>
Function real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol) {
        if (void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD)) symbol = dlsym(sdl, name);
    }
    Function function = nullptr;
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

void record() {
    const char* file = std::getenv("ORRAMUND_BENCH_WINDOW_COUNTS");
    if (!file) return;
    const int fd = open(file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const std::string text = std::to_string(presents.load()) + " " + std::to_string(waits.load()) + "\n";
    const ssize_t written = write(fd, text.data(), text.size());
    static_cast<void>(written);
    close(fd);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    ++presents;
    record();
    if (present) present(renderer);
}

extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto wait = real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    const int got = wait ? wait(event, timeout) : 0;
    ++waits;
    record();
    return got;
}

extern "C" int SDL_WaitEvent(SDL_Event* event) {
    static const auto wait = real<int (*)(SDL_Event*)>("SDL_WaitEvent");
    const int got = wait ? wait(event) : 0;
    ++waits;
    record();
    return got;
}
