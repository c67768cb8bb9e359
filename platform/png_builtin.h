// A PNG encoder that needs no library, for builds without libpng (the web
// page): palette or RGBA pixels, compressed with fixed-code deflate.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/png_writer.h"

namespace orr {

// A picture as palette indices, one byte a pixel.
struct IndexedPicture {
    std::vector<std::array<std::uint8_t, 3>> palette;  // at least one colour
    std::vector<std::uint8_t> indices;
};

// The picture as palette indices, when all its pixels are opaque and it has
// at most 256 colours; nothing otherwise.
std::optional<IndexedPicture> indexedPicture(std::span<const std::uint8_t> rgba);

// Encodes like encodePng (palette when the picture allows it, else RGBA),
// with the same limits; decoders read back exactly the given pixels.
std::optional<std::string> encodePngBuiltIn(int width, int height, std::span<const std::uint8_t> rgba,
                                            PixelDensity density);

}  // namespace orr
