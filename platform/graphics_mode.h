// The five graphics modes of the emulated PC: size, colours, the default
// drawing colour and the character cell of text written on them.
#pragma once

#include <optional>

namespace orr {

struct GraphicsModeLayout {
    int mode;            // 1 to 5
    double code;         // the adapter mode code that selects it
    int width, height;   // pixels
    int colours;         // colour numbers 0 to colours - 1
    int foreground;      // the default drawing and text colour
    int cellWidth, cellHeight;
    int fontLines;       // glyph height of the font used in the cell
    bool monochrome;     // shown on a monochrome monitor, whose text screen is in its phosphor too
};

inline constexpr GraphicsModeLayout graphicsModes[] = {
    {1, 2, 640, 200, 2, 1, 8, 8, 8, false},
    {2, 3, 720, 348, 2, 1, 9, 14, 14, true},
    {3, 8, 640, 200, 16, 15, 8, 8, 8, false},
    {4, 9, 640, 350, 16, 15, 8, 14, 14, false},
    {5, 10, 640, 350, 4, 3, 8, 14, 14, true},
};

// The layout of mode 1 to 5, or nullptr for the text screen and unknown numbers.
inline const GraphicsModeLayout* graphicsModeLayout(int mode) {
    for (const GraphicsModeLayout& s : graphicsModes)
        if (s.mode == mode) return &s;
    return nullptr;
}

// The emulated mode (1 to 5) that an adapter graphics mode code selects, or
// nothing for a code the PC does not have.
inline std::optional<int> emulatedModeOfCode(double graphicsModeCode) {
    for (const GraphicsModeLayout& s : graphicsModes)
        if (s.code == graphicsModeCode) return s.mode;
    return std::nullopt;
}

}  // namespace orr
