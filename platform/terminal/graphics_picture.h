// A graphics screen for the terminal: the display's pixels through libchafa,
// as symbols in the mode's colours with the program's text over them, or as
// one sixel or kitty image.
#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/terminal/chafa_canvas.h"
#include "platform/terminal/symbol_cells.h"
#include "platform/terminal/terminal_frame.h"
#include "platform/terminal/terminal_layout.h"

namespace orr {

struct DisplayState;

class GraphicsPicture {
public:
    // Symbols: the picture and the text into `frame` (the terminal's size).
    void drawSymbols(const DisplayState& display, Phosphor phosphor, const TerminalSize& size, TerminalFrame& frame);
    // Where a sixel or kitty image of at most `limit` pixels goes (see
    // imageArea), with the terminal's cells or else the usual ones.
    static std::optional<CellArea> imageAreaFor(const TerminalSize& size, PixelLimit limit);
    // Sixel or kitty: the image text, placed at `area`'s top left;
    // `frame` gets the blank cells around it.
    std::string drawImage(const DisplayState& display, Phosphor phosphor, PixelProtocol protocol,
                          const TerminalSize& size, const CellArea& area, TerminalFrame& frame);

private:
    ChafaPicture& canvasFor(PixelProtocol protocol, const CellArea& area, const TerminalSize& size);

    SymbolCells symbols_;                 // symbol mode
    std::unique_ptr<ChafaPicture> image_;  // image modes: the canvas
    RenderedFrame rendered_;              // and the display as the window shows it
};

// The program's text on a graphics screen over a symbol picture in `area`:
// each run of printed characters starts where its first cell lies on the
// picture, and the cells its characters cover on the picture are blanked.
void overlayText(const DisplayState& display, const std::array<std::uint8_t, 16>& ansi, const CellArea& area,
                 TerminalFrame& frame);

}  // namespace orr
