// SDL window, renderer and textures; sharp scaling: whole-number enlargement
// with nearest pixels into a target texture, then one smooth step to the
// 4:3 picture, or straight copy when the picture is an exact multiple.
#include "platform/window/window_view.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

#include "platform/window/window_layout.h"
#include "platform/window/window_manager.h"

namespace orr {
namespace {

struct DestroyWindow { void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); } };
struct DestroyRenderer { void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); } };
struct DestroyTexture { void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); } };
using TexturePtr = std::unique_ptr<SDL_Texture, DestroyTexture>;

// The window size for a scale, kept inside the desktop's usable area; a
// scale that does not fit is said on standard error.
std::pair<int, int> windowSize(int scale) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
    const int fitting = fittingScale(scale, basePictureWidth, basePictureHeight, usable.w, usable.h);
    if (fitting < scale && usable.w > 0)
        std::cerr << "orramund: --scale " << scale << " does not fit the desktop (" << usable.w << " x " << usable.h
                  << "); the window opens at scale " << fitting << '\n';
    else if (fitting < scale)
        std::cerr << "orramund: --scale " << scale << " is more than " << maxWindowScale
                  << "; the window opens at scale " << fitting << '\n';
    return {basePictureWidth * fitting, basePictureHeight * fitting};
}

// Whether the renderer draws through an OpenGL that runs on the processor.
bool drawsWithSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return false;
    using GetString = const unsigned char* (*)(unsigned);
    void* symbol = SDL_GL_GetProcAddress("glGetString");
    if (!symbol) return false;
    GetString getString = nullptr;
    std::memcpy(&getString, &symbol, sizeof getString);
    constexpr unsigned glRenderer = 0x1F01;
    const unsigned char* text = getString(glRenderer);
    if (!text) return false;
    const std::string_view gl(reinterpret_cast<const char*>(text));
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (gl.find(software) != std::string_view::npos) return true;
    return false;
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
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    sdl_->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, flags));
    if (!sdl_->window) throw WindowUnavailable(SDL_GetError());
    SDL_SetWindowMinimumSize(sdl_->window.get(), basePictureWidth / 4, basePictureHeight / 4);
    if (!settings.softwareRenderer) createRenderer(0);
    // OpenGL drawn by the processor (no graphics card, a virtual display)
    // wakes a thread per core for every frame: SDL's own software renderer
    // draws the same picture in one thread.
    if (!sdl_->renderer || drawsWithSoftwareOpenGl(sdl_->renderer.get())) {
        sdl_->renderer.reset();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        createRenderer(SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_->renderer) throw WindowUnavailable(SDL_GetError());
    if (settings.fullscreen) setFullscreen(true);
}

void WindowView::createRenderer(Uint32 flags) {
    sdl_->renderer.reset(SDL_CreateRenderer(sdl_->window.get(), -1, flags | SDL_RENDERER_TARGETTEXTURE));
    if (!sdl_->renderer) sdl_->renderer.reset(SDL_CreateRenderer(sdl_->window.get(), -1, flags));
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
    changed_ = {0, 0, width, height};
}

void WindowView::update(std::span<const std::uint8_t> rgba, PixelRect rect) {
    if (!sdl_->native || rect.empty() || rect.x < 0 || rect.y < 0 || rect.x + rect.width > width_ ||
        rect.y + rect.height > height_ || rgba.size() < static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        return;
    const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    const std::size_t first = (static_cast<std::size_t>(rect.y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(rect.x)) * 4;
    SDL_UpdateTexture(sdl_->native.get(), &area, rgba.data() + first, width_ * 4);
    changed_ = united(changed_, rect);
}

void WindowView::show() {
    SDL_Renderer* renderer = sdl_->renderer.get();
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    const PictureLayout layout = layoutPicture(outputWidth, outputHeight, width_, height_);
    // Black bars only where the picture leaves some of the window.
    if (!sdl_->native || layout.target.width < outputWidth || layout.target.height < outputHeight) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    if (sdl_->native) {
        const SDL_Rect target{layout.target.x, layout.target.y, layout.target.width, layout.target.height};
        SDL_Texture* source = sdl_->native.get();
        if (!layout.exact && sdl_->targetsWork) {
            const int w = width_ * layout.prescaleX, h = height_ * layout.prescaleY;
            if (!sdl_->enlarged || w != sdl_->enlargedWidth || h != sdl_->enlargedHeight) {
                sdl_->enlarged.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
                if (sdl_->enlarged) SDL_SetTextureScaleMode(sdl_->enlarged.get(), SDL_ScaleModeLinear);
                sdl_->enlargedWidth = w;
                sdl_->enlargedHeight = h;
                changed_ = PixelRect{0, 0, width_, height_};
            }
            if (sdl_->enlarged && SDL_SetRenderTarget(renderer, sdl_->enlarged.get()) == 0) {
                // The enlargement keeps what it held: only the part loaded since is enlarged again.
                const SDL_Rect from{changed_.x, changed_.y, changed_.width, changed_.height};
                const SDL_Rect to{changed_.x * layout.prescaleX, changed_.y * layout.prescaleY,
                                  changed_.width * layout.prescaleX, changed_.height * layout.prescaleY};
                if (!changed_.empty()) SDL_RenderCopy(renderer, source, &from, &to);
                SDL_SetRenderTarget(renderer, nullptr);
                source = sdl_->enlarged.get();
            } else {
                sdl_->targetsWork = false;  // nearest scaling straight to the window from now on
            }
        }
        SDL_RenderCopy(renderer, source, nullptr, &target);
    }
    changed_ = {};
    SDL_RenderPresent(renderer);
}

bool WindowView::fullscreen() const {
    return coversDisplay_ || (SDL_GetWindowFlags(sdl_->window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// A window manager makes the window full screen when SDL asks; without one
// (a bare X server) SDL would draw for the display's size in a window that
// stays as it was, so the window is made borderless over the display instead.
void WindowView::setFullscreen(bool full) {
    SDL_Window* window = sdl_->window.get();
    if (!coversDisplay_ && windowManagerRuns(window)) {
        SDL_SetWindowFullscreen(window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    if (full) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return;
        SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        coversDisplay_ = true;
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
        coversDisplay_ = false;
    }
}

void WindowView::toggleFullscreen() { setFullscreen(!fullscreen()); }

void WindowView::setTitle(const std::string& title) { SDL_SetWindowTitle(sdl_->window.get(), title.c_str()); }

}  // namespace orr
