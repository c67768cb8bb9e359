// The emulated display as an RGBA picture: the text screen in 9 x 16 cells,
// the graphics modes at their native size with their palettes.
#pragma once

#include <cstdint>
#include <vector>

namespace orr {

struct DisplayState;

// The colour of a monochrome display's lit pixels (modes 1, 2 and 5).
enum class Phosphor { white, amber, green };

struct RenderedFrame {
    int width = 0, height = 0;
    double pixelAspect = 1;  // width / height of one pixel on the 4:3 picture
    std::vector<std::uint8_t> rgba;  // width x height pixels, 4 bytes each, rows top first
};

// The text screen's cell size when it is drawn as a VGA-class display does.
inline constexpr int textCellWidth = 9, textCellHeight = 16;

// Draws the display as it is shown. Blinking text cells show their glyph only
// while `blinkOn`. `out` is reused, so a front end drawing every frame does not allocate.
void renderDisplay(const DisplayState& display, Phosphor phosphor, bool blinkOn, RenderedFrame& out);

}  // namespace orr
