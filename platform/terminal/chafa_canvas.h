// The parts of libchafa the terminal uses, owned: a canvas of a fixed cell
// size that turns RGBA pixels into symbols in 16 colours, or into sixel or
// kitty image text.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orr {

enum class PixelProtocol { symbols, sixel, kitty };

struct SymbolCell {
    char32_t ch = U' ';
    int fg = 0, bg = 0;  // ANSI colours 0-15
};

class ChafaPicture {
public:
    // A canvas of `columns` x `rows` cells; for sixel and kitty each cell is
    // `cellWidth` x `cellHeight` pixels.
    ChafaPicture(PixelProtocol protocol, int columns, int rows, int cellWidth, int cellHeight);
    ~ChafaPicture();
    ChafaPicture(const ChafaPicture&) = delete;
    ChafaPicture& operator=(const ChafaPicture&) = delete;

    bool fits(PixelProtocol protocol, int columns, int rows) const {
        return protocol == protocol_ && columns == columns_ && rows == rows_;
    }
    // Draws `width` x `height` RGBA pixels over the whole canvas.
    void draw(const std::vector<std::uint8_t>& rgba, int width, int height);
    // In symbol mode: the symbol and colours of one cell (from 0).
    SymbolCell cell(int column, int row) const;
    // In sixel or kitty mode: the text that shows the picture at the cursor.
    std::string imageText() const;

private:
    struct Parts;  // libchafa's objects, kept out of this header (it pulls in glib)
    PixelProtocol protocol_;
    int columns_, rows_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace orr
