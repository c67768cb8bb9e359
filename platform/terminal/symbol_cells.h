// The symbol picture of a graphics screen, cell by cell: the screen sampled
// on the braille dot grid (2 x 4 samples a cell), and only the cells whose
// samples changed since the last picture matched to symbols by libchafa
// again, so that a step of the views costs what it changes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/terminal/chafa_canvas.h"

namespace orr {

struct DisplayState;

class SymbolCells {
public:
    // Brings the cells up to date with the display shown on columns x rows
    // cells, its colour numbers shown in the ANSI colours given.
    void update(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, int columns, int rows);
    const SymbolCell& at(int column, int row) const {
        return cells_[static_cast<std::size_t>(row * columns_ + column)];
    }

private:
    void sample(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi);
    std::vector<int> changedCells() const;
    void match(const std::vector<int>& cells, std::size_t first, std::size_t count);
    std::uint8_t sampleAt(int cell, int dx, int dy) const;
    SymbolCell snapped(SymbolCell symbol, int cell) const;

    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> samples_, previous_;  // ANSI colours, columns * 2 across, rows * 4 down
    std::vector<SymbolCell> cells_;
    std::map<int, std::unique_ptr<ChafaPicture>> strips_;  // canvases one cell tall, by width
    std::vector<std::uint8_t> strip_;                      // RGBA of the cells to match, side by side
};

}  // namespace orr
