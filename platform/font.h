// The PC's CP437 glyphs at the three heights its adapters use (8, 14, 16
// lines), 8 pixels wide, one byte a row with bit 7 the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orr {

namespace font_data {
extern const std::array<std::uint8_t, 256 * 8> font8;
extern const std::array<std::uint8_t, 256 * 14> font14;
extern const std::array<std::uint8_t, 256 * 16> font16;
}  // namespace font_data

inline constexpr int glyphWidth = 8;

// The rows of a glyph in the font of `lines` lines (8, 14 or 16; any other
// height gives the 16-line font).
inline std::span<const std::uint8_t> glyphRows(int lines, unsigned char ch) {
    switch (lines) {
    case 8: return std::span(font_data::font8).subspan(ch * 8u, 8);
    case 14: return std::span(font_data::font14).subspan(ch * 14u, 14);
    default: return std::span(font_data::font16).subspan(ch * 16u, 16);
    }
}

// Whether the ninth pixel column of a 9-wide cell repeats the eighth: the
// line-drawing characters C0h-DFh, so that rules run on unbroken.
inline bool extendsNinthColumn(unsigned char ch) { return ch >= 0xC0 && ch <= 0xDF; }

}  // namespace orr
