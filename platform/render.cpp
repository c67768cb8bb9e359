// Rendering of the emulated display into RGBA pixels, for the front ends and
// the PNG screen dumps: a glyph row at a time, four bytes a pixel.
#include "platform/render.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/display_state.h"
#include "platform/font.h"
#include "platform/graphics_mode.h"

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

constexpr Rgb black{0, 0, 0};

// A monochrome display's "normal" intensity, as a share of its bright one.
constexpr int normalIntensityPercent = 67;

// The text attribute colours a monochrome monitor reads as its own: black on
// white is reverse video, a black foreground otherwise shows nothing.
constexpr int monoBlack = 0, monoWhite = 7, brightBit = 8;

Rgb scaled(Rgb c, int percent) {
    auto s = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v * percent / 100); };
    return {s(c.r), s(c.g), s(c.b)};
}

Rgb litColour(Phosphor phosphor) { return phosphorColours[static_cast<std::size_t>(phosphor)]; }

// The colours of the current mode, by colour number (16 entries, unused ones black).
std::array<Rgb, 16> paletteOf(int mode, Phosphor phosphor) {
    const Rgb lit = litColour(phosphor);
    std::array<Rgb, 16> p{};
    switch (mode) {
    case 1: case 2: p[1] = lit; break;
    case 5: p[1] = scaled(lit, normalIntensityPercent); p[2] = lit; p[3] = lit; break;
    default: p = textPalette; break;
    }
    return p;
}

// One pixel as the four bytes R, G, B, A in memory order.
using Pixel = std::uint32_t;

Pixel pixelOf(Rgb c) {
    const std::array<std::uint8_t, 4> bytes{c.r, c.g, c.b, 0xFF};
    Pixel p = 0;
    std::memcpy(&p, bytes.data(), sizeof p);
    return p;
}

struct CellColours { Pixel ink, paper; };

// A text cell's colours: the text palette, or on a monochrome monitor the
// attribute as that monitor shows it (normal or bright, reverse, nothing).
CellColours cellColours(const TextCell& cell, const RenderOptions& options, bool monochrome) {
    if (!monochrome || !options.monochromeText)
        return {pixelOf(textPalette[cell.fg & 15u]), pixelOf(textPalette[cell.bg & 15u])};
    const Rgb lit = litColour(options.phosphor), normal = scaled(lit, normalIntensityPercent);
    const int fg = cell.fg & 7, bg = cell.bg & 7;
    if (fg == monoBlack && bg == monoWhite) return {pixelOf(black), pixelOf(normal)};
    if (fg == monoBlack) return {pixelOf(black), pixelOf(black)};
    return {pixelOf((cell.fg & brightBit) != 0 ? lit : normal), pixelOf(black)};
}

bool cursorShown(const DisplayState& display, const RenderOptions& options) {
    return options.showCursor && display.lineEntry;
}

// The cell the cursor stands in (row and column from 1, inside the screen).
std::pair<int, int> cursorCell(const DisplayState& display) {
    return {display.shownCursorRow(), std::clamp(display.cursorColumn, 1, DisplayState::columns)};
}

// The cursor's scan lines in a font cell: the last two but one, as the
// adapters' start-up cursor stands (6-7 of 8, 11-12 of 14, 13-14 of 16).
std::pair<int, int> cursorLines(int fontLines) {
    switch (fontLines) {
    case 8: return {6, 7};
    case 14: return {11, 12};
    default: return {13, 14};
    }
}

std::uint8_t* pixelAt(RenderedFrame& out, int x, int y) {
    return out.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                              static_cast<std::size_t>(x)) * 4;
}

void fillRow(std::uint8_t* at, int count, Pixel colour) {
    for (int i = 0; i < count; ++i) std::memcpy(at + static_cast<std::size_t>(i) * 4, &colour, 4);
}

// Whether the cursor is drawn in this cell now.
bool cursorHere(const DisplayState& display, const RenderOptions& options, int row, int column) {
    return cursorShown(display, options) && options.cursorBlinkOn && cursorCell(display) == std::pair{row, column};
}

// One 9 x 16 cell of the text screen, a glyph row at a time.
PixelRect renderTextCell(const DisplayState& display, const RenderOptions& options, int row, int column,
                         RenderedFrame& out) {
    const TextCell& cell = display.cell(row, column);
    const CellColours colours = cellColours(cell, options, display.monochrome);
    const bool showGlyph = !cell.blink || options.textBlinkOn;
    const bool ninth = extendsNinthColumn(cell.ch);
    const auto glyph = glyphRows(textCellHeight, cell.ch);
    const auto [firstCursorLine, lastCursorLine] = cursorLines(textCellHeight);
    const bool cursor = cursorHere(display, options, row, column);
    const PixelRect rect{(column - 1) * textCellWidth, (row - 1) * textCellHeight, textCellWidth, textCellHeight};
    for (int gy = 0; gy < textCellHeight; ++gy) {
        std::uint8_t* line = pixelAt(out, rect.x, rect.y + gy);
        if (cursor && gy >= firstCursorLine && gy <= lastCursorLine) {
            fillRow(line, textCellWidth, colours.ink);
            continue;
        }
        const unsigned bits = showGlyph ? glyph[static_cast<std::size_t>(gy)] : 0u;
        std::array<Pixel, textCellWidth> pixels{};
        for (int gx = 0; gx < glyphWidth; ++gx)
            pixels[static_cast<std::size_t>(gx)] = ((bits >> (glyphWidth - 1 - gx)) & 1u) != 0 ? colours.ink : colours.paper;
        pixels[glyphWidth] = ninth && (bits & 1u) != 0 ? colours.ink : colours.paper;
        std::memcpy(line, pixels.data(), sizeof pixels);
    }
    return rect;
}

void renderText(const DisplayState& display, const RenderOptions& options, RenderedFrame& out) {
    for (int row = 1; row <= DisplayState::rows; ++row)
        for (int column = 1; column <= DisplayState::columns; ++column) renderTextCell(display, options, row, column, out);
}

// A rectangle of a graphics screen from the machine's pixels.
void renderPixels(const DisplayState& display, const std::array<Pixel, 16>& palette, PixelRect rect,
                  RenderedFrame& out) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const std::uint8_t* from = display.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(display.width);
        std::uint8_t* to = pixelAt(out, rect.x, y);
        for (int x = rect.x; x < rect.x + rect.width; ++x, to += 4) std::memcpy(to, &palette[from[x] & 15u], 4);
    }
}

std::array<Pixel, 16> pixelPalette(const DisplayState& display, Phosphor phosphor) {
    const auto colours = paletteOf(display.mode, phosphor);
    std::array<Pixel, 16> palette{};
    std::transform(colours.begin(), colours.end(), palette.begin(), pixelOf);
    return palette;
}

// The cursor's cell on a graphics screen, in the mode's cell and its drawing colour.
PixelRect graphicsCursorCell(const DisplayState& display) {
    const GraphicsModeLayout* layout = graphicsModeLayout(display.mode);
    if (!layout) return {};
    const auto [row, column] = cursorCell(display);
    PixelRect rect{(column - 1) * layout->cellWidth, (row - 1) * layout->cellHeight, layout->cellWidth,
                   layout->cellHeight};
    rect.width = std::min(rect.width, display.width - rect.x);
    rect.height = std::min(rect.height, display.height - rect.y);
    return rect.empty() ? PixelRect{} : rect;
}

// The cursor's cell drawn again from the pixels, with the cursor on top while it is on.
PixelRect renderGraphicsCursor(const DisplayState& display, const RenderOptions& options, RenderedFrame& out) {
    const PixelRect rect = graphicsCursorCell(display);
    const GraphicsModeLayout* layout = graphicsModeLayout(display.mode);
    if (rect.empty() || !layout) return {};
    const auto palette = pixelPalette(display, options.phosphor);
    renderPixels(display, palette, rect, out);
    if (!options.cursorBlinkOn) return rect;
    const auto [first, last] = cursorLines(layout->fontLines);
    for (int gy = first; gy <= last && gy < rect.height; ++gy)
        fillRow(pixelAt(out, rect.x, rect.y + gy), rect.width, palette[static_cast<std::size_t>(layout->foreground)]);
    return rect;
}

}  // namespace

void renderDisplay(const DisplayState& display, const RenderOptions& options, RenderedFrame& out) {
    const bool text = display.mode == 0;
    out.width = text ? DisplayState::columns * textCellWidth : display.width;
    out.height = text ? DisplayState::rows * textCellHeight : display.height;
    out.pixelAspect = 4.0 * out.height / (3.0 * out.width);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    if (text) {
        renderText(display, options, out);
        return;
    }
    renderPixels(display, pixelPalette(display, options.phosphor), {0, 0, out.width, out.height}, out);
    if (cursorShown(display, options)) renderGraphicsCursor(display, options, out);
}

void renderDisplay(const DisplayState& display, Phosphor phosphor, bool blinkOn, RenderedFrame& out) {
    RenderOptions options;
    options.phosphor = phosphor;
    options.textBlinkOn = blinkOn;
    renderDisplay(display, options, out);
}

bool displayBlinks(const DisplayState& display, const RenderOptions& options) {
    if (cursorShown(display, options)) return true;
    return display.mode == 0 &&
           std::any_of(display.cells.begin(), display.cells.end(), [](const TextCell& c) { return c.blink; });
}

PixelRect renderBlinkingCells(const DisplayState& display, const RenderOptions& options, RenderedFrame& out) {
    const bool text = display.mode == 0;
    const int width = text ? DisplayState::columns * textCellWidth : display.width;
    const int height = text ? DisplayState::rows * textCellHeight : display.height;
    if (out.width != width || out.height != height) return {};
    PixelRect drawn;
    if (!text) return cursorShown(display, options) ? renderGraphicsCursor(display, options, out) : drawn;
    for (int row = 1; row <= DisplayState::rows; ++row)
        for (int column = 1; column <= DisplayState::columns; ++column)
            if (display.cell(row, column).blink) drawn = united(drawn, renderTextCell(display, options, row, column, out));
    if (cursorShown(display, options)) {
        const auto [row, column] = cursorCell(display);
        drawn = united(drawn, renderTextCell(display, options, row, column, out));
    }
    return drawn;
}

Phosphor nextPhosphor(Phosphor p) {
    switch (p) {
        case Phosphor::white: return Phosphor::amber;
        case Phosphor::amber: return Phosphor::green;
        case Phosphor::green: break;
    }
    return Phosphor::white;
}

}  // namespace orr
