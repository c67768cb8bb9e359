// libchafa behind ChafaPicture: one canvas config, canvas and terminal
// description, released in the reverse order.
#include "platform/terminal/chafa_canvas.h"

#include <chafa.h>

#include <new>

namespace orr {
namespace {

// Blocks for filled areas and braille for the thin lines of orbits and axes.
constexpr auto symbolTags =
    static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_BRAILLE);

ChafaPixelMode pixelModeOf(PixelProtocol protocol) {
    switch (protocol) {
        case PixelProtocol::symbols: break;
        case PixelProtocol::sixel: return CHAFA_PIXEL_MODE_SIXELS;
        case PixelProtocol::kitty: return CHAFA_PIXEL_MODE_KITTY;
    }
    return CHAFA_PIXEL_MODE_SYMBOLS;
}

}  // namespace

struct ChafaPicture::Parts {
    ChafaCanvasConfig* config = nullptr;
    ChafaSymbolMap* symbols = nullptr;
    ChafaCanvas* canvas = nullptr;
    ChafaTermInfo* termInfo = nullptr;
    ~Parts() {
        if (canvas) chafa_canvas_unref(canvas);
        if (symbols) chafa_symbol_map_unref(symbols);
        if (config) chafa_canvas_config_unref(config);
        if (termInfo) chafa_term_info_unref(termInfo);
    }
};

ChafaPicture::ChafaPicture(PixelProtocol protocol, int columns, int rows, int cellWidth, int cellHeight)
    : protocol_(protocol), columns_(columns), rows_(rows), parts_(std::make_unique<Parts>()) {
    // A canvas of a few thousand cells is drawn faster in this thread than
    // handed to a pool of threads and waited for.
    chafa_set_n_threads(1);
    Parts& p = *parts_;
    p.config = chafa_canvas_config_new();
    p.symbols = chafa_symbol_map_new();
    if (!p.config || !p.symbols) throw std::bad_alloc();
    chafa_symbol_map_add_by_tags(p.symbols, symbolTags);
    chafa_canvas_config_set_symbol_map(p.config, p.symbols);
    chafa_canvas_config_set_geometry(p.config, columns, rows);
    chafa_canvas_config_set_pixel_mode(p.config, pixelModeOf(protocol));
    chafa_canvas_config_set_dither_mode(p.config, CHAFA_DITHER_MODE_NONE);
    chafa_canvas_config_set_preprocessing_enabled(p.config, FALSE);
    if (protocol == PixelProtocol::symbols) {
        chafa_canvas_config_set_canvas_mode(p.config, CHAFA_CANVAS_MODE_INDEXED_16);
    } else {
        chafa_canvas_config_set_canvas_mode(p.config, CHAFA_CANVAS_MODE_TRUECOLOR);
        chafa_canvas_config_set_cell_geometry(p.config, cellWidth, cellHeight);
        // The built-in description of every sequence: the terminal has
        // already told that it shows this protocol.
        p.termInfo = chafa_term_db_get_fallback_info(chafa_term_db_get_default());
    }
    p.canvas = chafa_canvas_new(p.config);
    if (!p.canvas) throw std::bad_alloc();
}

ChafaPicture::~ChafaPicture() = default;

void ChafaPicture::draw(const std::vector<std::uint8_t>& rgba, int width, int height) {
    chafa_canvas_draw_all_pixels(parts_->canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba.data(), width, height,
                                 width * 4);
}

SymbolCell ChafaPicture::cell(int column, int row) const {
    SymbolCell out;
    out.ch = chafa_canvas_get_char_at(parts_->canvas, column, row);
    chafa_canvas_get_raw_colors_at(parts_->canvas, column, row, &out.fg, &out.bg);
    // A cell of one colour may come back with no foreground.
    const auto valid = [](int colour) { return colour >= 0 && colour <= 15; };
    if (!valid(out.fg) && !valid(out.bg)) out.fg = out.bg = 0;
    else if (!valid(out.fg)) out.fg = out.bg;
    else if (!valid(out.bg)) out.bg = out.fg;
    if (out.ch == U'\u2800') out.ch = U' ';  // the empty braille cell is a blank
    return out;
}

std::string ChafaPicture::imageText() const {
    GString* text = chafa_canvas_print(parts_->canvas, parts_->termInfo);
    if (!text) return {};
    std::string out(text->str, text->len);
    g_string_free(text, TRUE);
    return out;
}

}  // namespace orr
