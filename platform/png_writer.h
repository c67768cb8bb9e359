// PNG files of the emulated display: encoding RGBA pixels with the pixel
// aspect of the 4:3 picture (a pHYs chunk), and decoding them back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orr {

// A pixel's shape as the pHYs chunk states it: pixels per unit across and up
// (the unit itself unspecified, so only their ratio counts).
struct PixelDensity {
    std::uint32_t perUnitX = 1;
    std::uint32_t perUnitY = 1;
    bool operator==(const PixelDensity&) const = default;
};

// The density that shows width x height pixels as a 4:3 picture, in lowest terms.
PixelDensity densityFor4by3(int width, int height);

// The largest picture side the encoders write and the decoder reads.
inline constexpr int maxPngSide = 16384;

// Whether width x height fits the encoders and `rgba` holds exactly its pixels.
bool encodablePicture(int width, int height, std::span<const std::uint8_t> rgba);

// Encodes width x height RGBA pixels (4 bytes each, row by row). Pictures of
// at most 256 opaque colours are stored with a palette, which keeps a shot
// small and quick to write. Nothing for a size that does not fit the pixels.
std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                     PixelDensity density);

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;       // 4 bytes a pixel, row by row
    std::optional<PixelDensity> density;  // from the pHYs chunk, when there is one
};

// Decodes a PNG file's bytes into RGBA, whatever its colour type; nothing for
// bytes that are not a readable PNG (or a picture larger than 16384 pixels a side).
std::optional<PngImage> decodePng(std::string_view bytes);

}  // namespace orr
