// The picture file's formats: the CGA memory image of mode 1 and the
// machine's own checked format of the other modes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/picture_codec.h"

namespace orr {

namespace {

// ---- the CGA memory image of mode 1 -------------------------------------------
constexpr unsigned char imageMark = 0xFD;
// After the mark come three little-endian words: B800h, 0 and 4000h. The last equals cgaBytes, so
// the two must change together.
constexpr std::array<unsigned char, 7> cgaHeader = {imageMark, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
constexpr std::size_t cgaBytes = 0x4000;
constexpr std::size_t cgaOddBank = 0x2000;
constexpr int cgaRowBytes = 80;

// Even rows fill the first bank and odd rows the second, 80 bytes a row and eight pixels a byte.
// Pixel (10, 3) is at 0x2000 + 1 * 80 + 1 = 8273. The division y / 2 must come before the
// multiplication, since it drops the odd row's remainder.
std::size_t cgaOffset(int x, int y) {
    return static_cast<std::size_t>(y % 2) * cgaOddBank + static_cast<std::size_t>(y / 2 * cgaRowBytes + x / 8);
}

// ---- the machine's own format of modes 2 to 5 ------------------------------------
// magic, version, mode, width and height (16 bits, little-endian), one byte a
// pixel, four bytes a text cell (character, foreground, background, blink),
// then the FNV-1a checksum of everything before it.
constexpr std::string_view ownMagic = "ORRPIC";
constexpr unsigned char ownVersion = 1;
// The terms put the version at byte 6, the mode at 7, the width at 8, the height at 10 and the
// pixels at 12; decodeOwn reads the header at these literal offsets.
constexpr std::size_t ownHeaderBytes = 6 + 1 + 1 + 2 + 2;
constexpr std::size_t cellBytes = 4;
constexpr std::size_t checksumBytes = 4;

// The loop variable is unsigned char so that bytes above 127 are not sign-extended into the hash;
// the product wraps at 32 bits.
std::uint32_t fnv1a(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

void putU16(std::string& out, unsigned v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>(v >> 8 & 0xFF); }
// The caller guarantees that at + 1 lies inside the text. The casts keep a byte such as 0xFF from
// becoming negative.
unsigned getU16(std::string_view in, std::size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<unsigned>(static_cast<unsigned char>(in[at + 1])) << 8;
}
std::uint32_t getU32(std::string_view in, std::size_t at) {
    return getU16(in, at) | static_cast<std::uint32_t>(getU16(in, at + 2)) << 16;
}

void setPixel(DisplayState& screen, int x, int y, std::uint8_t colour) {
    screen.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(screen.width) + static_cast<std::size_t>(x)] =
        colour;
}

}  // namespace

// An exact size, not a limit. Mode 1 ignores the dimensions and gives 7 + 16384 = 16391.
std::size_t PictureCodec::pictureBytes(int mode, int width, int height) {
    if (mode == 1) return cgaHeader.size() + cgaBytes;
    return ownHeaderBytes + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) +
           static_cast<std::size_t>(DisplayState::rows * DisplayState::columns) * cellBytes + checksumBytes;
}


std::string PictureCodec::encode(const DisplayState& screen) const {
    std::string out;
    if (screen.mode == 1) {
        out.assign(cgaHeader.begin(), cgaHeader.end());
        // Bytes that no pixel maps to stay zero. Any nonzero colour sets its bit, leftmost pixel
        // highest: x = 10 sets 0x80 >> 2 = 0x20 in the row's second byte.
        std::string image(cgaBytes, '\0');
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x)
                if (screen.pixel(x, y)) image[cgaOffset(x, y)] = static_cast<char>(image[cgaOffset(x, y)] | (0x80 >> (x % 8)));
        return out + image;
    }
    out.reserve(pictureBytes(screen.mode, screen.width, screen.height));
    out += ownMagic;
    out += static_cast<char>(ownVersion);
    out += static_cast<char>(screen.mode);
    putU16(out, static_cast<unsigned>(screen.width));
    putU16(out, static_cast<unsigned>(screen.height));
    out.append(screen.pixels.begin(), screen.pixels.end());
    for (const TextCell& c : screen.cells) {
        out += static_cast<char>(c.ch);
        out += static_cast<char>(c.fg);
        out += static_cast<char>(c.bg);
        out += static_cast<char>(c.blink ? 1 : 0);
    }
    // Taken before the sum itself is appended, then written low half first, as getU32 reads it.
    const std::uint32_t sum = fnv1a(out);
    putU16(out, sum & 0xFFFF);
    putU16(out, sum >> 16);
    return out;
}

// The bytes and the screen must belong together, because decodeCga pairs these cells with these
// pixels. Each mode-1 save replaces the previous pair.
void PictureCodec::saved(const std::string& bytes, const DisplayState& screen) {
    if (screen.mode != 1) return;
    savedPixels_ = bytes;
    savedCells_ = screen.cells;
}

PictureCodec::Loaded PictureCodec::decode(std::string_view bytes, DisplayState& screen, int colours) const {
    // This check comes first because both decoders index at fixed offsets and decodeOwn subtracts
    // the checksum's length without testing for a short text.
    if (bytes.size() != pictureBytes(screen.mode, screen.width, screen.height)) return Loaded::refused;
    return screen.mode == 1 ? decodeCga(bytes, screen) : decodeOwn(bytes, screen, colours);
}

PictureCodec::Loaded PictureCodec::decodeCga(std::string_view bytes, DisplayState& screen) const {
    if (!std::equal(cgaHeader.begin(), cgaHeader.end(), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
        return Loaded::refused;
    const std::string_view image = bytes.substr(cgaHeader.size());
    // Pixels can be written at once: past the header, every bit pattern is a valid picture. The
    // shift mirrors encode, so x = 10 reads bit 7 - 2 = 5, which is 0x20.
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
            setPixel(screen, x, y,
                     static_cast<std::uint8_t>((static_cast<unsigned char>(image[cgaOffset(x, y)]) >> (7 - x % 8)) & 1u));
    // The file keeps pixels only: the cells come back with the very picture they were saved with.
    if (image != std::string_view(savedPixels_).substr(std::min(savedPixels_.size(), cgaHeader.size())))
        return Loaded::pixelsOnly;
    // Before any save savedPixels_ is empty; the std::min above keeps substr from throwing, and
    // the empty view matches no image.
    screen.cells = savedCells_;
    return Loaded::whole;
}

// Everything is validated before the first write to the screen, so a refusal at any point leaves
// it as it was.
PictureCodec::Loaded PictureCodec::decodeOwn(std::string_view bytes, DisplayState& screen, int colours) {
    const std::size_t bodyEnd = bytes.size() - checksumBytes;
    if (bytes.substr(0, ownMagic.size()) != ownMagic || static_cast<unsigned char>(bytes[6]) != ownVersion ||
        static_cast<unsigned char>(bytes[7]) != screen.mode || getU16(bytes, 8) != static_cast<unsigned>(screen.width) ||
        getU16(bytes, 10) != static_cast<unsigned>(screen.height) || getU32(bytes, bodyEnd) != fnv1a(bytes.substr(0, bodyEnd)))
        return Loaded::refused;
    // Both slices take their lengths from the screen, so pixels must hold exactly width * height
    // entries.
    const std::string_view image = bytes.substr(ownHeaderBytes, screen.pixels.size());
    const std::string_view cellData = bytes.substr(ownHeaderBytes + screen.pixels.size(), screen.cells.size() * cellBytes);
    // Colours count from 0: with four colours, 3 passes and 4 is refused.
    if (std::any_of(image.begin(), image.end(), [&](char c) { return static_cast<unsigned char>(c) >= colours; }))
        return Loaded::refused;
    for (std::size_t i = 0; i < screen.cells.size(); ++i) {
        // The character at offset 0 goes unchecked, as all 256 values are allowed.
        const auto fg = static_cast<unsigned char>(cellData[i * cellBytes + 1]);
        const auto bg = static_cast<unsigned char>(cellData[i * cellBytes + 2]);
        const auto blink = static_cast<unsigned char>(cellData[i * cellBytes + 3]);
        if (fg > 15 || bg > 15 || blink > 1) return Loaded::refused;
    }
    std::copy(image.begin(), image.end(), screen.pixels.begin());
    for (std::size_t i = 0; i < screen.cells.size(); ++i) {
        const std::string_view c = cellData.substr(i * cellBytes, cellBytes);
        screen.cells[i] = TextCell{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                                   static_cast<std::uint8_t>(c[2]), c[3] != 0};
    }
    return Loaded::whole;
}

}  // namespace orr
