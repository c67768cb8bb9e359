// The graphics adapter's modes and primitives: the view rectangle and world
// window, points, styled lines, clearing and the glyphs of text, all clipped
// to the view rectangle (circles and flood fill have files of their own).
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/graphics_adapter.h"

#include "platform/font.h"
#include "platform/graphics_mode.h"

namespace orr {

namespace {
constexpr int styleBits = 16;

double roundPixel(double v) { return std::floor(v + 0.5); }

int clampToInt(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

constexpr std::uint64_t everyByte = 0x0101010101010101ULL;

// Each glyph row byte as its eight pixels in memory order: 0xFF where the
// pixel is lit (bit 7 is the leftmost).
constexpr std::array<std::uint64_t, 256> glyphRowMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    constexpr bool littleEndian = std::endian::native == std::endian::little;
    for (unsigned bits = 0; bits < masks.size(); ++bits)
        for (unsigned x = 0; x < glyphWidth; ++x)
            if (((bits >> (glyphWidth - 1 - x)) & 1u) != 0)
                masks[bits] |= std::uint64_t{0xFF} << (8 * (littleEndian ? x : glyphWidth - 1 - x));
    return masks;
}();
}  // namespace

std::uint8_t GraphicsAdapter::colourOf(int colour) const {
    return static_cast<std::uint8_t>(std::clamp(colour, 0, colourCount() - 1));
}

void GraphicsAdapter::enterMode(int mode) {
    const GraphicsModeLayout* layout = graphicsModeLayout(mode);
    screen_.mode = layout ? mode : 0;
    screen_.width = layout ? layout->width : 0;
    screen_.height = layout ? layout->height : 0;
    screen_.pixels.assign(static_cast<std::size_t>(screen_.width) * static_cast<std::size_t>(screen_.height), 0);
    figures_.covered();
    view_ = layout ? View{0, 0, screen_.width - 1, screen_.height - 1} : View{};
    ink_ = static_cast<std::uint8_t>(layout ? layout->foreground : 0);
    world_ = World{};
}

int GraphicsAdapter::layoutField(int GraphicsModeLayout::*field, int onTextScreen) const {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    return layout ? layout->*field : onTextScreen;
}

int GraphicsAdapter::foregroundColour() const { return layoutField(&GraphicsModeLayout::foreground, 7); }
int GraphicsAdapter::cellWidth() const { return layoutField(&GraphicsModeLayout::cellWidth, 0); }
int GraphicsAdapter::cellHeight() const { return layoutField(&GraphicsModeLayout::cellHeight, 0); }
int GraphicsAdapter::colourCount() const { return layoutField(&GraphicsModeLayout::colours, 16); }

void GraphicsAdapter::clearPixels() {
    std::fill(screen_.pixels.begin(), screen_.pixels.end(), std::uint8_t{0});
    figures_.covered();
}

void GraphicsAdapter::drawGlyph(int row, int column, std::uint8_t ch, std::uint8_t ink, std::uint8_t paper) {
    const GraphicsModeLayout* layout = graphicsModeLayout(screen_.mode);
    if (!layout) return;
    const auto glyph = glyphRows(layout->fontLines, ch);
    const int left = (column - 1) * layout->cellWidth;
    const int top = (row - 1) * layout->cellHeight;
    // Figures are clipped to the view rectangle: only a cell over it can cover them.
    if (left <= view_.x2 && left + layout->cellWidth > view_.x1 && top <= view_.y2 && top + layout->cellHeight > view_.y1)
        figures_.covered();
    const int cellW = std::min(layout->cellWidth, screen_.width - left);
    const bool ninth = extendsNinthColumn(ch);
    // A glyph row at a time: its eight pixels from the row's byte mask, in one store.
    const std::uint64_t inks = std::uint64_t{ink} * everyByte, papers = std::uint64_t{paper} * everyByte;
    for (int gy = 0; gy < layout->cellHeight && top + gy < screen_.height; ++gy) {
        const unsigned bits = gy < static_cast<int>(glyph.size()) ? glyph[static_cast<std::size_t>(gy)] : 0u;
        std::uint8_t* out = screen_.pixels.data() + static_cast<std::ptrdiff_t>(top + gy) * screen_.width + left;
        if (cellW >= glyphWidth) {
            const std::uint64_t lit = glyphRowMasks[bits];
            const std::uint64_t pixels = (lit & inks) | (~lit & papers);
            std::memcpy(out, &pixels, sizeof pixels);
            if (cellW > glyphWidth) out[glyphWidth] = ninth && (bits & 1u) ? ink : paper;
            continue;
        }
        for (int gx = 0; gx < cellW; ++gx) out[gx] = ((bits >> (glyphWidth - 1 - gx)) & 1u) != 0 ? ink : paper;
    }
}

void GraphicsAdapter::fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    figures_.covered();
    x1 = std::max(x1, 0); y1 = std::max(y1, 0);
    x2 = std::min(x2, screen_.width - 1); y2 = std::min(y2, screen_.height - 1);
    for (int y = y1; y <= y2; ++y)
        std::fill_n(screen_.pixels.begin() + (static_cast<std::ptrdiff_t>(y) * screen_.width + x1), std::max(0, x2 - x1 + 1), colour);
}

void GraphicsAdapter::setViewRect(int x1, int y1, int x2, int y2, int fill, int border) {
    if (screen_.mode == 0) return;  // the text screen has no pixels
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = clampToInt(x1, 0, screen_.width - 1); x2 = clampToInt(x2, 0, screen_.width - 1);
    y1 = clampToInt(y1, 0, screen_.height - 1); y2 = clampToInt(y2, 0, screen_.height - 1);
    view_ = View{x1, y1, x2, y2};
    fillRect(x1, y1, x2, y2, colourOf(fill));
    // The frame one pixel outside the rectangle, where the screen has room for it.
    const std::uint8_t frame = colourOf(border);
    auto framePixel = [&](int x, int y) { if (x >= 0 && y >= 0 && x < screen_.width && y < screen_.height) setPixel(x, y, frame); };
    for (int x = x1 - 1; x <= x2 + 1; ++x) { framePixel(x, y1 - 1); framePixel(x, y2 + 1); }
    for (int y = y1; y <= y2; ++y) { framePixel(x1 - 1, y); framePixel(x2 + 1, y); }
}

void GraphicsAdapter::setWorldWindow(double xLeft, double yBottom, double xRight, double yTop) {
    // A window without extent (or not finite) cannot map onto the rectangle; it is ignored.
    const bool usable = std::isfinite(xLeft) && std::isfinite(yBottom) && std::isfinite(xRight) &&
                        std::isfinite(yTop) && xLeft != xRight && yBottom != yTop &&
                        std::isfinite(xRight - xLeft) && std::isfinite(yTop - yBottom);
    if (usable) world_ = World{xLeft, yBottom, xRight, yTop, true};
}

void GraphicsAdapter::clearViewRect() {
    if (screen_.mode == 0) return;
    fillRect(view_.x1, view_.y1, view_.x2, view_.y2, 0);
}

bool GraphicsAdapter::toPixel(double x, double y, double& px, double& py) const {
    if (world_.set) {
        px = view_.x1 + (x - world_.xLeft) * ((view_.x2 - view_.x1) / (world_.xRight - world_.xLeft));
        py = view_.y1 + (world_.yTop - y) * ((view_.y2 - view_.y1) / (world_.yTop - world_.yBottom));
    } else {
        px = view_.x1 + x;
        py = view_.y1 + y;
    }
    px = roundPixel(px);
    py = roundPixel(py);
    return std::isfinite(px) && std::isfinite(py);
}

void GraphicsAdapter::drawPoint(double x, double y) {
    if (screen_.mode == 0) return;
    double px = 0, py = 0;
    if (toPixel(x, y, px, py)) plotter().plot(px, py);
}

void GraphicsAdapter::drawLine(double x1, double y1, double x2, double y2, std::uint16_t style) {
    if (screen_.mode == 0) return;
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!toPixel(x1, y1, ax, ay) || !toPixel(x2, y2, bx, by)) return;
    if (figures_.drawnAlready({1, ax, ay, bx, by, static_cast<double>(style), 0, 0})) return;
    // The k-th pixel from the first point lies k steps along the major axis;
    // the minor coordinate is the nearest pixel to the true line. Only the
    // steps that can fall inside the view rectangle are visited.
    const double dx = bx - ax, dy = by - ay;
    const bool xMajor = std::fabs(dx) >= std::fabs(dy);
    const double steps = std::max(std::fabs(dx), std::fabs(dy));
    if (!std::isfinite(steps)) return;
    const double majorStart = xMajor ? ax : ay, minorStart = xMajor ? ay : ax;
    const double majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const double minorDelta = xMajor ? dy : dx;
    const Plotter out = plotter();
    const View& view = out.view;
    const double majorLo = xMajor ? view.x1 : view.y1, majorHi = xMajor ? view.x2 : view.y2;
    const double minorLo = xMajor ? view.y1 : view.x1, minorHi = xMajor ? view.y2 : view.x2;

    auto range = [](double a, double b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    auto [kLo, kHi] = range((majorLo - majorStart) * majorDir, (majorHi - majorStart) * majorDir);
    if (steps > 0 && minorDelta != 0) {
        const double perStep = minorDelta / steps;
        const auto [mLo, mHi] = range((minorLo - 1 - minorStart) / perStep, (minorHi + 1 - minorStart) / perStep);
        kLo = std::max(kLo, std::floor(mLo));
        kHi = std::min(kHi, std::ceil(mHi));
    } else if (minorStart < minorLo || minorStart > minorHi) {
        return;
    }
    kLo = std::max(kLo, 0.0);
    kHi = std::min(kHi, steps);
    if (!(kLo <= kHi)) return;
    const double count = std::min(kHi - kLo, static_cast<double>(screen_.width + screen_.height));
    // The style bit of the first visited pixel; from there it steps round.
    int phase = static_cast<int>(std::fmod(kLo, styleBits));
    for (int i = 0; i <= static_cast<int>(count); ++i, phase = (phase + 1) % styleBits) {
        const double k = kLo + i;
        if (!((style >> (styleBits - 1 - phase)) & 1u)) continue;
        const double major = majorStart + k * majorDir;
        const double minor = steps > 0 ? minorStart + roundPixel(k * minorDelta / steps) : minorStart;
        if (xMajor) out.plot(major, minor);
        else out.plot(minor, major);
    }
}

}  // namespace orr
