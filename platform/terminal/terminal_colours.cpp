// Display colours as ANSI colours.
#include "platform/terminal/terminal_colours.h"

#include "platform/terminal/terminal_frame.h"

namespace orr {
namespace {

// Maps display colour numbers to ANSI colours for a mode and phosphor, and gives the RGB value
// that stands for each ANSI colour when symbols are matched. Table entries that a graphics mode
// leaves unset stay 0, black.
enum Ansi : std::uint8_t { black = 0, green = 2, yellow = 3, white = 7, brightGreen = 10, brightYellow = 11,
                           brightWhite = 15 };

struct PhosphorAnsi {
    std::uint8_t lit, normal;
};

PhosphorAnsi phosphorAnsi(Phosphor phosphor) {
    switch (phosphor) {
        case Phosphor::white: break;
        case Phosphor::amber: return {brightYellow, yellow};
        case Phosphor::green: return {brightGreen, green};
    }
    return {brightWhite, white};
}

}  // namespace

std::array<std::uint8_t, 16> ansiColoursOf(int mode, Phosphor phosphor) {
    std::array<std::uint8_t, 16> colours{};
    const PhosphorAnsi mono = phosphorAnsi(phosphor);
    switch (mode) {
        case 1: case 2: colours[1] = mono.lit; break;
        // With the amber phosphor the table begins 0, 3, 11, 11: colours 2 and 3 look alike in
        // this mode.
        case 5: colours[1] = mono.normal; colours[2] = mono.lit; colours[3] = mono.lit; break;
        default:
            // The two numberings swap the red and blue bits, so display colour 1 becomes ANSI 4.
            for (int colour = 0; colour < 16; ++colour)
                colours[static_cast<std::size_t>(colour)] = ansiOfTextColour(colour);
            break;
    }
    return colours;
}

// Indexed by ANSI number, not display colour number: entry 1 is red, entry 4 blue.
const std::array<Rgb8, 16>& symbolPaletteRgb() {
    static constexpr std::array<Rgb8, 16> palette{{
        {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x70, 0x00}, {0x70, 0x70, 0x00},
        {0x00, 0x00, 0x70}, {0x70, 0x00, 0x70}, {0x00, 0x70, 0x70}, {0xC0, 0xC0, 0xC0},
        {0x40, 0x40, 0x40}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
        {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
    }};
    return palette;
}

}  // namespace orr
