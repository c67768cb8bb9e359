// The window that shows the emulated display: an SDL window and renderer,
// the display's native picture as a texture, drawn sharp into a 4:3 picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/front_end_module.h"
#include "platform/render.h"

namespace orr {

// The window cannot be opened (no display, no video driver).
struct WindowUnavailable : FrontEndUnavailable {
    using FrontEndUnavailable::FrontEndUnavailable;
};

struct WindowViewSettings {
    std::string title = "orramund";
    int scale = 1;               // window size: this many times the base picture
    bool fullscreen = false;
    bool softwareRenderer = false;  // benchmarks and tests: no GPU needed
};

// The window's picture at scale 1: the text screen's 720 columns of pixels at 4:3.
inline constexpr int basePictureWidth = 720;
inline constexpr int basePictureHeight = 540;

class WindowView {
public:
    // Starts SDL video and opens the window; throws WindowUnavailable.
    explicit WindowView(const WindowViewSettings& settings);
    ~WindowView();
    WindowView(const WindowView&) = delete;
    WindowView& operator=(const WindowView&) = delete;

    // Loads a native picture (RGBA, 4 bytes a pixel) into the texture.
    void load(int width, int height, std::span<const std::uint8_t> rgba);
    // Loads one rectangle of a picture of the loaded size into the texture.
    void update(std::span<const std::uint8_t> rgba, PixelRect rect);
    // Draws the loaded picture into the window and shows it.
    void show();
    void toggleFullscreen();
    void setTitle(const std::string& title);

private:
    void createRenderer(Uint32 flags);  // with render targets where the renderer has them
    void setFullscreen(bool full);
    bool fullscreen() const;
    struct Sdl;
    std::unique_ptr<Sdl> sdl_;
    int width_ = 0, height_ = 0;  // the loaded picture's size
    PixelRect changed_;           // the part of the picture loaded since it was last shown
    // Without a window manager full screen is a borderless window over the
    // whole display, made here; the window's place and size to go back to.
    bool coversDisplay_ = false;
    SDL_Rect windowed_{};
};

}  // namespace orr
