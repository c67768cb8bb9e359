// SDL window, renderer and textures; sharp scaling: whole-number enlargement
// with nearest pixels into a target texture, then one smooth step to the
// 4:3 picture, or straight copy when the picture is an exact multiple.
#include "platform/window/window_view.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/window/window_layout.h"

namespace orr {
namespace {

struct DestroyWindow { void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); } };
struct DestroyRenderer { void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); } };
struct DestroyTexture { void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); } };
using TexturePtr = std::unique_ptr<SDL_Texture, DestroyTexture>;

// The window size for a scale, kept inside the desktop's usable area.
std::pair<int, int> windowSize(int scale) {
    int width = basePictureWidth * std::clamp(scale, 1, 64);
    int height = basePictureHeight * std::clamp(scale, 1, 64);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        while ((width > usable.w || height > usable.h) && width > basePictureWidth) {
            width -= basePictureWidth;
            height -= basePictureHeight;
        }
    }
    return {width, height};
}

}  // namespace

struct WindowView::Sdl {
    std::unique_ptr<SDL_Window, DestroyWindow> window;
    std::unique_ptr<SDL_Renderer, DestroyRenderer> renderer;
    TexturePtr native;       // the display at its own size
    TexturePtr enlarged;     // native times the whole-number prescale
    int enlargedWidth = 0, enlargedHeight = 0;
    bool targetsWork = true;  // the renderer can draw into textures
    ~Sdl() {
        enlarged.reset();
        native.reset();
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

WindowView::WindowView(const WindowViewSettings& settings) {
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        throw WindowUnavailable("no display: DISPLAY and WAYLAND_DISPLAY are not set");
    // With only an X display named, SDL need not try (and complain about) Wayland.
    if (!driverChosen && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(SDL_GetError());
    sdl_ = std::make_unique<Sdl>();
    // SDL falls back on drivers that show nothing; only a request names them.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!driverChosen && (driver == "offscreen" || driver == "dummy"))
        throw WindowUnavailable("no display, only SDL's " + std::string(driver) + " video driver");
    const auto [width, height] = windowSize(settings.scale);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl_->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags));
    if (!sdl_->window) throw WindowUnavailable(SDL_GetError());
    SDL_SetWindowMinimumSize(sdl_->window.get(), basePictureWidth / 4, basePictureHeight / 4);
    const Uint32 rendererFlags = settings.softwareRenderer ? SDL_RENDERER_SOFTWARE : 0;
    sdl_->renderer.reset(SDL_CreateRenderer(sdl_->window.get(), -1, rendererFlags | SDL_RENDERER_TARGETTEXTURE));
    if (!sdl_->renderer) sdl_->renderer.reset(SDL_CreateRenderer(sdl_->window.get(), -1, rendererFlags));
    if (!sdl_->renderer) throw WindowUnavailable(SDL_GetError());
}

WindowView::~WindowView() = default;

void WindowView::load(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    if (!sdl_->native || width != width_ || height != height_) {
        sdl_->native.reset(SDL_CreateTexture(sdl_->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STREAMING, width, height));
        if (!sdl_->native) return;
        SDL_SetTextureScaleMode(sdl_->native.get(), SDL_ScaleModeNearest);
        sdl_->enlarged.reset();
        width_ = width;
        height_ = height;
    }
    SDL_UpdateTexture(sdl_->native.get(), nullptr, rgba.data(), width * 4);
}

void WindowView::show() {
    SDL_Renderer* renderer = sdl_->renderer.get();
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (sdl_->native) {
        const PictureLayout layout = layoutPicture(outputWidth, outputHeight, width_, height_);
        const SDL_Rect target{layout.target.x, layout.target.y, layout.target.width, layout.target.height};
        SDL_Texture* source = sdl_->native.get();
        if (!layout.exact && sdl_->targetsWork) {
            const int w = width_ * layout.prescaleX, h = height_ * layout.prescaleY;
            if (!sdl_->enlarged || w != sdl_->enlargedWidth || h != sdl_->enlargedHeight) {
                sdl_->enlarged.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
                if (sdl_->enlarged) SDL_SetTextureScaleMode(sdl_->enlarged.get(), SDL_ScaleModeLinear);
                sdl_->enlargedWidth = w;
                sdl_->enlargedHeight = h;
            }
            if (sdl_->enlarged && SDL_SetRenderTarget(renderer, sdl_->enlarged.get()) == 0) {
                SDL_RenderCopy(renderer, source, nullptr, nullptr);
                SDL_SetRenderTarget(renderer, nullptr);
                source = sdl_->enlarged.get();
            } else {
                sdl_->targetsWork = false;  // nearest scaling straight to the window from now on
            }
        }
        SDL_RenderCopy(renderer, source, nullptr, &target);
    }
    SDL_RenderPresent(renderer);
}

void WindowView::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(sdl_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(sdl_->window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowView::setTitle(const std::string& title) { SDL_SetWindowTitle(sdl_->window.get(), title.c_str()); }

}  // namespace orr
