// Rendering of the emulated display into RGBA pixels, for the window and the
// PNG screen dumps.
#include "platform/render.h"

#include <array>

#include "platform/font.h"
#include "platform/display_state.h"

namespace orr {

namespace {

struct Rgb { std::uint8_t r, g, b; };

// The standard CGA/EGA 16-colour text palette (6 is brown, 8-15 bright).
constexpr std::array<Rgb, 16> textPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

constexpr std::array<Rgb, 3> phosphorColours = {{
    {0xFF, 0xFF, 0xFF},  // white
    {0xFF, 0xB0, 0x00},  // amber
    {0x33, 0xFF, 0x33},  // green
}};

// Mode 5's "normal" intensity, as a share of the brighter colours 2 and 3.
constexpr int normalIntensityPercent = 67;

Rgb scaled(Rgb c, int percent) {
    auto s = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * percent / 100); };
    return {s(c.r), s(c.g), s(c.b)};
}

// The colours of the current mode, by colour number (16 entries, unused ones black).
std::array<Rgb, 16> paletteOf(int mode, Phosphor phosphor) {
    const Rgb lit = phosphorColours[static_cast<std::size_t>(phosphor)];
    std::array<Rgb, 16> p{};
    switch (mode) {
    case 1: case 2: p[1] = lit; break;
    case 5: p[1] = scaled(lit, normalIntensityPercent); p[2] = lit; p[3] = lit; break;
    default: p = textPalette; break;
    }
    return p;
}

void put(std::uint8_t* at, Rgb c) {
    at[0] = c.r; at[1] = c.g; at[2] = c.b; at[3] = 0xFF;
}

void renderText(const DisplayState& display, bool blinkOn, RenderedFrame& out) {
    for (int row = 1; row <= DisplayState::rows; ++row)
        for (int column = 1; column <= DisplayState::columns; ++column) {
            const TextCell& cell = display.cell(row, column);
            const Rgb ink = textPalette[cell.fg & 15u], paper = textPalette[cell.bg & 15u];
            const bool showGlyph = !cell.blink || blinkOn;
            const auto glyph = glyphRows(textCellHeight, cell.ch);
            for (int gy = 0; gy < textCellHeight; ++gy) {
                const unsigned bits = showGlyph ? glyph[static_cast<std::size_t>(gy)] : 0u;
                const int y = (row - 1) * textCellHeight + gy;
                std::uint8_t* line = out.rgba.data() + static_cast<std::size_t>(y * out.width) * 4;
                for (int gx = 0; gx < textCellWidth; ++gx) {
                    const bool lit = gx < glyphWidth ? ((bits >> (glyphWidth - 1 - gx)) & 1u) != 0
                                                     : extendsNinthColumn(cell.ch) && (bits & 1u);
                    put(line + static_cast<std::size_t>((column - 1) * textCellWidth + gx) * 4, lit ? ink : paper);
                }
            }
        }
}

void renderGraphics(const DisplayState& display, Phosphor phosphor, RenderedFrame& out) {
    const auto palette = paletteOf(display.mode, phosphor);
    const std::vector<std::uint8_t>& pixels = display.pixels;
    for (std::size_t i = 0; i < pixels.size(); ++i) put(out.rgba.data() + i * 4, palette[pixels[i] & 15u]);
}

}  // namespace

void renderDisplay(const DisplayState& display, Phosphor phosphor, bool blinkOn, RenderedFrame& out) {
    const bool text = display.mode == 0;
    out.width = text ? DisplayState::columns * textCellWidth : display.width;
    out.height = text ? DisplayState::rows * textCellHeight : display.height;
    out.pixelAspect = 4.0 * out.height / (3.0 * out.width);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    if (text) renderText(display, blinkOn, out);
    else renderGraphics(display, phosphor, out);
}

}  // namespace orr
