// Sampling, change detection and symbol matching of the symbol picture.
#include "platform/terminal/symbol_cells.h"

#include <algorithm>

#include "platform/display_state.h"
#include "platform/terminal/terminal_colours.h"

namespace orr {
namespace {

constexpr int samplesAcross = 2, samplesDown = 4;  // the braille dots of a cell
constexpr int cellPixels = 8;                      // the side of a cell as libchafa matches it
constexpr int dotWidth = cellPixels / samplesAcross, dotHeight = cellPixels / samplesDown;
constexpr int smallestStrip = 16, largestStrip = 1024;  // cells; strips are powers of two between

// Where each sample's screen pixels begin along one axis: sample i covers
// [edges[i], edges[i + 1]), never empty.
std::vector<int> sampleEdges(int samples, int pixels) {
    std::vector<int> edges(static_cast<std::size_t>(samples) + 1);
    for (int i = 0; i <= samples; ++i) edges[static_cast<std::size_t>(i)] = i * pixels / samples;
    for (int i = 0; i < samples; ++i)
        if (edges[static_cast<std::size_t>(i + 1)] <= edges[static_cast<std::size_t>(i)])
            edges[static_cast<std::size_t>(i + 1)] = std::min(pixels, edges[static_cast<std::size_t>(i)] + 1);
    return edges;
}

}  // namespace

void SymbolCells::sample(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi) {
    // Each sample takes a lit pixel of the screen pixels it covers when there
    // is one: a picture scaled down keeps its one-pixel lines (orbits, axes,
    // stars), which averaging would fade into the background, and each lit
    // sample fills a whole braille dot that the symbols can show.
    const int across = columns_ * samplesAcross, down = rows_ * samplesDown;
    const std::vector<int> xs = sampleEdges(across, display.width), ys = sampleEdges(down, display.height);
    samples_.resize(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
    const std::uint8_t* pixels = display.pixels.data();
    for (int sy = 0; sy < down; ++sy)
        for (int sx = 0; sx < across; ++sx) {
            std::uint8_t colour = 0;
            for (int y = ys[static_cast<std::size_t>(sy)]; y < ys[static_cast<std::size_t>(sy + 1)] && colour == 0; ++y) {
                const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(display.width);
                for (int x = xs[static_cast<std::size_t>(sx)]; x < xs[static_cast<std::size_t>(sx + 1)] && colour == 0; ++x)
                    colour = row[x];
            }
            samples_[static_cast<std::size_t>(sy * across + sx)] = ansi[colour & 15u];
        }
}

std::uint8_t SymbolCells::sampleAt(int cell, int dx, int dy) const {
    const int column = cell % columns_, row = cell / columns_;
    const int across = columns_ * samplesAcross;
    return samples_[static_cast<std::size_t>((row * samplesDown + dy) * across + column * samplesAcross + dx)];
}

std::vector<int> SymbolCells::changedCells() const {
    std::vector<int> changed;
    const bool all = previous_.size() != samples_.size();
    const int across = columns_ * samplesAcross;
    for (int cell = 0; cell < columns_ * rows_; ++cell) {
        bool same = !all;
        const int column = cell % columns_, row = cell / columns_;
        for (int dy = 0; dy < samplesDown && same; ++dy) {
            const auto at = static_cast<std::size_t>((row * samplesDown + dy) * across + column * samplesAcross);
            same = std::equal(samples_.begin() + static_cast<std::ptrdiff_t>(at),
                              samples_.begin() + static_cast<std::ptrdiff_t>(at + samplesAcross),
                              previous_.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (!same) changed.push_back(cell);
    }
    return changed;
}

SymbolCell SymbolCells::snapped(SymbolCell symbol, int cell) const {
    // A cell whose samples the best symbol cannot split exactly comes back in
    // the mean of its colours, a colour the screen may not have (grey for
    // white on black): each colour is kept only when the cell's samples have
    // it, else it becomes the commonest colour they do have.
    std::array<int, 16> counts{};
    for (int dy = 0; dy < samplesDown; ++dy)
        for (int dx = 0; dx < samplesAcross; ++dx) ++counts[sampleAt(cell, dx, dy) & 15u];
    const auto count = [&](int colour) { return counts[static_cast<std::size_t>(colour & 15)]; };
    const auto commonestBut = [&](int other) {
        int best = other;
        for (int c = 0; c < 16; ++c)
            if (c != other && count(c) > 0 && (best == other || count(c) > count(best))) best = c;
        return best;
    };
    if (count(symbol.bg) == 0) symbol.bg = commonestBut(symbol.fg);
    if (count(symbol.fg) == 0) symbol.fg = commonestBut(symbol.bg);
    return symbol;
}

void SymbolCells::match(const std::vector<int>& cells, std::size_t first, std::size_t count) {
    int width = smallestStrip;
    while (width < static_cast<int>(count)) width *= 2;
    auto& canvas = strips_[width];
    if (!canvas) canvas = std::make_unique<ChafaPicture>(PixelProtocol::symbols, width, 1, cellPixels, cellPixels);
    const int stripWidth = width * cellPixels;
    strip_.assign(static_cast<std::size_t>(stripWidth) * cellPixels * 4, 0);
    const auto& rgb = symbolPaletteRgb();
    for (std::size_t k = 0; k < count; ++k)
        for (int y = 0; y < cellPixels; ++y)
            for (int x = 0; x < cellPixels; ++x) {
                const Rgb8 c = rgb[sampleAt(cells[first + k], x / dotWidth, y / dotHeight) & 15u];
                std::uint8_t* at = strip_.data() + (static_cast<std::size_t>(y * stripWidth) + k * cellPixels +
                                                    static_cast<std::size_t>(x)) * 4;
                at[0] = c.r;
                at[1] = c.g;
                at[2] = c.b;
                at[3] = 0xFF;
            }
    canvas->draw(strip_, stripWidth, cellPixels);
    for (std::size_t k = 0; k < count; ++k) {
        const int cell = cells[first + k];
        cells_[static_cast<std::size_t>(cell)] = snapped(canvas->cell(static_cast<int>(k), 0), cell);
    }
}

void SymbolCells::update(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, int columns,
                         int rows) {
    if (columns != columns_ || rows != rows_) {
        columns_ = columns;
        rows_ = rows;
        cells_.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), SymbolCell{});
        previous_.clear();
    }
    if (display.width <= 0 || display.height <= 0 || display.pixels.size() < static_cast<std::size_t>(display.width) *
                                                                                  static_cast<std::size_t>(display.height))
        return;
    sample(display, ansi);
    // Symbols depend on a cell's own pixels only (no dithering, no
    // preprocessing), so the changed cells are matched apart from the rest,
    // side by side on strips one cell tall.
    const std::vector<int> changed = changedCells();
    for (std::size_t first = 0; first < changed.size(); first += largestStrip)
        match(changed, first, std::min<std::size_t>(largestStrip, changed.size() - first));
    previous_ = samples_;
}

}  // namespace orr
