// The library-free PNG encoder: zlib data in one deflate block with the fixed
// codes, whose matches repeat the byte before (runs of one colour) or the row
// above (repeated rows), which is what the emulated display's pictures hold.
#include "platform/png_builtin.h"

#include <algorithm>
#include <numeric>

namespace orr {
namespace {

// Turns an RGBA picture into the bytes of a PNG file held in one string. encodePngBuiltIn checks
// the size, asks indexedPicture for a palette version, falls back to RGBA if there is none, and
// appends the chunks in file order. The pixels pass through scanlines, which puts a filter byte
// before each row, and then zlibStream, which frames deflateFixed's output with a header and a
// checksum. The row length given to the compressor has to count the filter byte, or matches with
// the row above miss.
constexpr std::size_t bytesPerPixel = 4;
constexpr std::size_t minMatch = 3, maxMatch = 258, maxDistance = 32768;

std::uint32_t crc32Of(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(b)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Both sums are reduced at each byte, so they stay below 65521 and fit 16 bits each in the result.
// The bytes 1, 2 give a = 2, b = 2, then a = 4, b = 6: 0x00060004. Empty input gives 1.
std::uint32_t adler32Of(std::span<const std::uint8_t> bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t v : bytes) {
        a = (a + v) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFFu);
}

void appendChunk(std::string& png, std::string_view type, std::string_view data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so these two are joined first.
    std::string body(type);
    body += data;
    png += body;
    appendBigEndian(png, crc32Of(body));
}

// Deflate's bit stream: values least significant bit first, Huffman codes
// most significant bit first.
class BitWriter {
public:
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) put((value >> i) & 1u);
    }
    void code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) put((code >> i) & 1u);
    }
    // Zero bits fill up a last partial byte; a stream that ends on a byte boundary gets no extra
    // one. The writer is used up afterwards, as its string is moved out.
    std::string finish() {
        if (used_ > 0) out_ += static_cast<char>(current_);
        return std::move(out_);
    }

private:
    void put(std::uint32_t bit) {
        current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
        if (++used_ == 8) {
            out_ += static_cast<char>(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::string out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// A literal or length symbol (0-287) in the fixed code.
void fixedSymbol(BitWriter& w, std::uint32_t symbol) {
    // The code length depends on the range: 143 becomes 0xBF in 8 bits, 144 becomes 0x190 in 9,
    // 256 becomes seven zero bits and 280 becomes 0xC0 in 8.
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + symbol - 280, 8);
}

struct CodeRange {
    std::uint32_t base;
    int extraBits;
};

// 227 with 5 extra bits would also reach 258, but the search from the end meets the separate entry
// for 258 first.
constexpr std::array<CodeRange, 29> lengthCodes{{
    {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 1}, {13, 1},
    {15, 1}, {17, 1}, {19, 2}, {23, 2}, {27, 2}, {31, 2}, {35, 3}, {43, 3}, {51, 3}, {59, 3},
    {67, 4}, {83, 4}, {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5}, {258, 0},
}};
constexpr std::array<CodeRange, 30> distanceCodes{{
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {7, 1}, {9, 2}, {13, 2}, {17, 3}, {25, 3},
    {33, 4}, {49, 4}, {65, 5}, {97, 5}, {129, 6}, {193, 6}, {257, 7}, {385, 7}, {513, 8}, {769, 8},
    {1025, 9}, {1537, 9}, {2049, 10}, {3073, 10}, {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12},
    {16385, 13}, {24577, 13},
}};

// The code of the last range whose base is at most `value`, and the value's extra bits.
template <std::size_t N>
void rangeCode(BitWriter& w, const std::array<CodeRange, N>& ranges, std::uint32_t value, bool lengths) {
    // The search down needs a value of at least the first base (3 for lengths, 1 for distances),
    // or it would run past the front. Length 20 stops at base 19, index 12: symbol 269, then 20 -
    // 19 = 1 in 2 extra bits. Distance 641 stops at base 513, index 18, then 128 in 8 bits.
    std::size_t i = N - 1;
    while (ranges[i].base > value) --i;
    if (lengths) fixedSymbol(w, 257 + static_cast<std::uint32_t>(i));
    else w.code(static_cast<std::uint32_t>(i), 5);
    w.bits(value - ranges[i].base, ranges[i].extraBits);
}

std::size_t matchLength(std::span<const std::uint8_t> data, std::size_t at, std::size_t distance) {
    // The first row has nothing above it, and RGBA rows wider than 8191 pixels lie beyond the
    // largest distance, so in both cases just runs are found.
    if (distance == 0 || distance > at || distance > maxDistance) return 0;
    const std::size_t limit = std::min(maxMatch, data.size() - at);
    // The source may overlap the bytes being matched: at distance 1 a run of one value matches
    // itself, since a decoder copies byte by byte.
    std::size_t n = 0;
    while (n < limit && data[at + n] == data[at + n - distance]) ++n;
    return n;
}

// Greedy, with two candidates at each position and no search of the window. 300 equal bytes become
// one literal and matches of 258 and 41.
std::string deflateFixed(std::span<const std::uint8_t> data, std::size_t rowBytes) {
    BitWriter w;
    w.bits(1, 1);  // the final block
    w.bits(1, 2);  // fixed codes
    std::size_t at = 0;
    while (at < data.size()) {
        const std::size_t run = matchLength(data, at, 1);
        const std::size_t above = matchLength(data, at, rowBytes);
        const std::size_t length = std::max(run, above);
        if (length < minMatch) {
            fixedSymbol(w, data[at]);
            ++at;
            continue;
        }
        rangeCode(w, lengthCodes, static_cast<std::uint32_t>(length), true);
        // On a tie the row above wins. The length is at least 3 here, so matchLength has accepted
        // the distance written.
        rangeCode(w, distanceCodes, static_cast<std::uint32_t>(above >= run ? rowBytes : 1), false);
        at += length;
    }
    fixedSymbol(w, 256);  // end of block
    return w.finish();
}

std::string zlibStream(std::span<const std::uint8_t> data, std::size_t rowBytes) {
    std::string out{'\x78', '\x01'};
    out += deflateFixed(data, rowBytes);
    // The checksum is of the uncompressed bytes, filter bytes included, and starts on a byte
    // boundary because finish() has closed the last deflate byte.
    appendBigEndian(out, adler32Of(data));
    return out;
}

// The scanlines, each after its filter byte (0: none).
std::vector<std::uint8_t> scanlines(std::span<const std::uint8_t> pixels, std::size_t rowBytes, std::size_t rows) {
    std::vector<std::uint8_t> out;
    out.reserve((rowBytes + 1) * rows);
    for (std::size_t y = 0; y < rows; ++y) {
        // The same filter byte on each row keeps repeated rows identical, which the matches at one
        // row's distance rely on.
        out.push_back(0);
        const auto row = pixels.subspan(y * rowBytes, rowBytes);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::string headerChunk(int width, int height, std::uint8_t colourType) {
    std::string ihdr;
    appendBigEndian(ihdr, static_cast<std::uint32_t>(width));
    appendBigEndian(ihdr, static_cast<std::uint32_t>(height));
    ihdr += static_cast<char>(8);  // bits per sample
    ihdr += static_cast<char>(colourType);
    ihdr += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    return ihdr;
}

}  // namespace

PixelDensity densityFor4by3(int width, int height) {
    // A pixel is (4 / width) wide and (3 / height) high: per unit, width / 4
    // across and height / 3 up, i.e. 3 * width : 4 * height.
    const std::uint64_t x = 3ULL * static_cast<std::uint64_t>(std::max(width, 1));
    // Sides of at least 1 keep both numbers above zero, so the divisor is too. 640 x 200 gives
    // 1920 : 800, which divided by 160 is 12 : 5.
    const std::uint64_t y = 4ULL * static_cast<std::uint64_t>(std::max(height, 1));
    const std::uint64_t divisor = std::gcd(x, y);
    return {static_cast<std::uint32_t>(x / divisor), static_cast<std::uint32_t>(y / divisor)};
}

bool encodablePicture(int width, int height, std::span<const std::uint8_t> rgba) {
    // Tested before the casts below, where a negative side would become a huge size. The largest
    // product, 16384 x 16384 x 4 = 2^30, fits.
    if (width <= 0 || height <= 0 || width > maxPngSide || height > maxPngSide) return false;
    return rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytesPerPixel;
}

std::optional<IndexedPicture> indexedPicture(std::span<const std::uint8_t> rgba) {
    IndexedPicture out;
    out.indices.resize(rgba.size() / bytesPerPixel);
    std::vector<std::uint32_t> colours;
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    for (std::size_t i = 0; i < out.indices.size(); ++i) {
        const std::uint8_t* p = &rgba[i * bytesPerPixel];
        if (p[3] != 255) return std::nullopt;
        const std::uint32_t colour = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        // Black packs to 0, the starting value of `last`, so without the test for i == 0 a black
        // first pixel would not enter the palette.
        if (i == 0 || colour != last) {
            auto found = std::find(colours.begin(), colours.end(), colour);
            if (found == colours.end()) {
                if (colours.size() == 256) return std::nullopt;
                colours.push_back(colour);
                // push_back may have moved the storage, so the iterator is taken again.
                found = colours.end() - 1;
            }
            last = colour;
            lastIndex = static_cast<std::uint8_t>(found - colours.begin());
        }
        out.indices[i] = lastIndex;
    }
    for (const std::uint32_t c : colours)
        out.palette.push_back({static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                               static_cast<std::uint8_t>(c)});
    if (out.palette.empty()) out.palette.push_back({0, 0, 0});
    return out;
}

std::optional<std::string> encodePngBuiltIn(int width, int height, std::span<const std::uint8_t> rgba,
                                            PixelDensity density) {
    if (!encodablePicture(width, height, rgba)) return std::nullopt;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    const std::optional<IndexedPicture> indexed = indexedPicture(rgba);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // Colour type 3 is palette, 6 is RGBA. PNG wants IHDR first and both PLTE and pHYs before
    // IDAT, so the order of these calls matters.
    appendChunk(png, "IHDR", headerChunk(width, height, indexed ? 3 : 6));
    if (indexed) {
        std::string plte;
        for (const auto& c : indexed->palette) plte.append(reinterpret_cast<const char*>(c.data()), c.size());
        appendChunk(png, "PLTE", plte);
    }
    std::string phys;
    appendBigEndian(phys, density.perUnitX);
    appendBigEndian(phys, density.perUnitY);
    phys += '\0';  // the unit is unknown: only the ratio counts
    appendChunk(png, "pHYs", phys);
    const std::size_t rowBytes = indexed ? w : w * bytesPerPixel;
    const auto lines = scanlines(indexed ? std::span<const std::uint8_t>(indexed->indices) : rgba, rowBytes, h);
    // The byte above lies rowBytes + 1 back because of the filter byte: 641 for a palette picture
    // 640 pixels wide.
    appendChunk(png, "IDAT", zlibStream(lines, rowBytes + 1));
    appendChunk(png, "IEND", {});
    return png;
}

#ifdef ORRAMUND_PNG_BUILTIN
// png_writer.cpp defines the same function, so a program built with this macro has to leave that
// file out.
std::optional<std::string> encodePng(int width, int height, std::span<const std::uint8_t> rgba,
                                     PixelDensity density) {
    return encodePngBuiltIn(width, height, rgba, density);
}
#endif

}  // namespace orr
