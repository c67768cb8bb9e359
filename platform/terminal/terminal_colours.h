// The colours of the emulated display as the 16 ANSI colours of a terminal.
#pragma once

#include <array>
#include <cstdint>

#include "platform/render.h"

namespace orr {

// ANSI colour (0-15) of each colour number of a display mode (0 the text
// screen, 1 to 5 the graphics modes); the monochrome modes light in the
// phosphor's colour, bright for full and plain for normal intensity.
std::array<std::uint8_t, 16> ansiColoursOf(int mode, Phosphor phosphor);

struct Rgb8 {
    std::uint8_t r, g, b;
};

// The RGB that the symbol renderer takes for each ANSI colour: its own
// 16-colour palette, so that every colour is matched to itself exactly.
const std::array<Rgb8, 16>& symbolPaletteRgb();

}  // namespace orr
