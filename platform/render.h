// The emulated display as an RGBA picture: the text screen in 9 x 16 cells,
// the graphics modes at their native size with their palettes; what a front
// end shows on top (the blinking text cursor, the phosphor of a monochrome
// monitor's text screen) is chosen by RenderOptions.
#pragma once

#include <cstdint>
#include <vector>

namespace orr {

struct DisplayState;

// The colour of a monochrome display's lit pixels (modes 1, 2 and 5).
enum class Phosphor { white, amber, green };

// The phosphor after `p` in the front ends' cycle: white, amber, green, white.
Phosphor nextPhosphor(Phosphor p);

struct RenderedFrame {
    int width = 0, height = 0;
    double pixelAspect = 1;  // width / height of one pixel on the 4:3 picture
    std::vector<std::uint8_t> rgba;  // width x height pixels, 4 bytes each, rows top first
};

// A rectangle of the rendered picture, in its pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle that covers both (an empty one covers nothing).
inline PixelRect united(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x = a.x < b.x ? a.x : b.x, y = a.y < b.y ? a.y : b.y;
    const int right = a.x + a.width > b.x + b.width ? a.x + a.width : b.x + b.width;
    const int bottom = a.y + a.height > b.y + b.height ? a.y + a.height : b.y + b.height;
    return {x, y, right - x, bottom - y};
}

// What a front end shows beyond the machine's pixels and cells. The default
// is the picture of a screen dump: no cursor, the text screen in colour.
struct RenderOptions {
    Phosphor phosphor = Phosphor::white;
    bool textBlinkOn = true;     // blinking text shows its glyph
    bool showCursor = false;     // draw the text cursor while the program waits for a typed line
    bool cursorBlinkOn = true;   // the cursor's own blink phase
    bool monochromeText = false;  // on a monochrome monitor the text screen too in the phosphor
};

// The text screen's cell size when it is drawn as a VGA-class display does.
inline constexpr int textCellWidth = 9, textCellHeight = 16;

// Draws the display as it is shown. `out` is reused, so a front end drawing
// every frame does not allocate.
void renderDisplay(const DisplayState& display, const RenderOptions& options, RenderedFrame& out);

// The same with only the phosphor and the text blink phase chosen.
void renderDisplay(const DisplayState& display, Phosphor phosphor, bool blinkOn, RenderedFrame& out);

// Whether anything on the display blinks with these options: blinking text,
// or the cursor while a line is typed.
bool displayBlinks(const DisplayState& display, const RenderOptions& options);

// At a blink edge: draws again only the cells that blink (blinking text and
// the cursor's cell) into `out`, which holds this display's last full
// rendering, and returns the rectangle that covers them (empty when nothing
// blinks).
PixelRect renderBlinkingCells(const DisplayState& display, const RenderOptions& options, RenderedFrame& out);

// The blink phases of a front end, from the milliseconds since it started:
// blinking text at about 2 Hz, the cursor twice as fast, both turning on the
// same edges.
inline constexpr long long textBlinkHalfPeriodMs = 250;
inline constexpr long long cursorBlinkHalfPeriodMs = 125;
inline bool textBlinkOnAt(long long ms) { return (ms / textBlinkHalfPeriodMs) % 2 == 0; }
inline bool cursorBlinkOnAt(long long ms) { return (ms / cursorBlinkHalfPeriodMs) % 2 == 0; }
// Milliseconds from `ms` to the next edge of the faster blink in use.
inline long long msToNextBlinkEdge(long long ms, bool cursorBlinks) {
    const long long period = cursorBlinks ? cursorBlinkHalfPeriodMs : textBlinkHalfPeriodMs;
    return period - ms % period;
}

}  // namespace orr
