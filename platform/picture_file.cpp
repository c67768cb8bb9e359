// The picture file: the graphics screen saved and loaded back. Mode 1 writes
// the CGA memory image (segment B800h, 16384 bytes); the other modes write a
// checked format of their own that also keeps the text cells.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics_mode.h"
#include "platform/machine.h"

namespace orr {

namespace {

// ---- the CGA memory image of mode 1 -------------------------------------------
constexpr unsigned char imageMark = 0xFD;
constexpr std::array<unsigned char, 7> cgaHeader = {imageMark, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
constexpr std::size_t cgaBytes = 0x4000;
constexpr std::size_t cgaOddBank = 0x2000;
constexpr int cgaRowBytes = 80;

std::size_t cgaOffset(int x, int y) {
    return static_cast<std::size_t>(y % 2) * cgaOddBank + static_cast<std::size_t>(y / 2 * cgaRowBytes + x / 8);
}

// ---- the machine's own format of modes 2 to 5 ------------------------------------
// magic, version, mode, width and height (16 bits, little-endian), one byte a
// pixel, four bytes a text cell (character, foreground, background, blink),
// then the FNV-1a checksum of everything before it.
constexpr std::string_view ownMagic = "ORRPIC";
constexpr unsigned char ownVersion = 1;
constexpr std::size_t ownHeaderBytes = 6 + 1 + 1 + 2 + 2;
constexpr std::size_t cellBytes = 4;
constexpr std::size_t checksumBytes = 4;

std::uint32_t fnv1a(std::string_view bytes) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

void putU16(std::string& out, unsigned v) { out += static_cast<char>(v & 0xFF); out += static_cast<char>(v >> 8 & 0xFF); }
unsigned getU16(std::string_view in, std::size_t at) {
    return static_cast<unsigned char>(in[at]) | static_cast<unsigned>(static_cast<unsigned char>(in[at + 1])) << 8;
}
std::uint32_t getU32(std::string_view in, std::size_t at) {
    return getU16(in, at) | static_cast<std::uint32_t>(getU16(in, at + 2)) << 16;
}

std::size_t pictureBytes(int mode, int width, int height) {
    if (mode == 1) return cgaHeader.size() + cgaBytes;
    return ownHeaderBytes + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) +
           static_cast<std::size_t>(Machine::rows * Machine::columns) * cellBytes + checksumBytes;
}

}  // namespace

std::string Machine::encodePicture() const {
    std::string out;
    if (screen_.mode == 1) {
        out.assign(cgaHeader.begin(), cgaHeader.end());
        std::string image(cgaBytes, '\0');
        for (int y = 0; y < screen_.height; ++y)
            for (int x = 0; x < screen_.width; ++x)
                if (pixel(x, y)) image[cgaOffset(x, y)] = static_cast<char>(image[cgaOffset(x, y)] | (0x80 >> (x % 8)));
        return out + image;
    }
    out.reserve(pictureBytes(screen_.mode, screen_.width, screen_.height));
    out += ownMagic;
    out += static_cast<char>(ownVersion);
    out += static_cast<char>(screen_.mode);
    putU16(out, static_cast<unsigned>(screen_.width));
    putU16(out, static_cast<unsigned>(screen_.height));
    out.append(screen_.pixels.begin(), screen_.pixels.end());
    for (const TextCell& c : screen_.cells) {
        out += static_cast<char>(c.ch);
        out += static_cast<char>(c.fg);
        out += static_cast<char>(c.bg);
        out += static_cast<char>(c.blink ? 1 : 0);
    }
    const std::uint32_t sum = fnv1a(out);
    putU16(out, sum & 0xFFFF);
    putU16(out, sum >> 16);
    return out;
}

bool Machine::decodePicture(std::string_view bytes) {
    keyLineIntact_ = false;  // row 25 may come to hold the picture's pixels
    pixelsCovered();
    if (bytes.size() != pictureBytes(screen_.mode, screen_.width, screen_.height)) return false;
    if (screen_.mode == 1) {
        if (!std::equal(cgaHeader.begin(), cgaHeader.end(), bytes.begin(),
                        [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
            return false;
        const std::string_view image = bytes.substr(cgaHeader.size());
        for (int y = 0; y < screen_.height; ++y)
            for (int x = 0; x < screen_.width; ++x)
                setPixel(x, y, (static_cast<unsigned char>(image[cgaOffset(x, y)]) >> (7 - x % 8)) & 1u);
        // The file keeps pixels only: the cells come back with the very picture they were saved with.
        if (image == std::string_view(savedPixels_).substr(std::min(savedPixels_.size(), cgaHeader.size())))
            screen_.cells = savedCells_;
        else
            clearCells();
        return true;
    }
    const std::size_t bodyEnd = bytes.size() - checksumBytes;
    if (bytes.substr(0, ownMagic.size()) != ownMagic || static_cast<unsigned char>(bytes[6]) != ownVersion ||
        static_cast<unsigned char>(bytes[7]) != screen_.mode || getU16(bytes, 8) != static_cast<unsigned>(screen_.width) ||
        getU16(bytes, 10) != static_cast<unsigned>(screen_.height) || getU32(bytes, bodyEnd) != fnv1a(bytes.substr(0, bodyEnd)))
        return false;
    const std::string_view image = bytes.substr(ownHeaderBytes, screen_.pixels.size());
    const std::string_view cellData = bytes.substr(ownHeaderBytes + screen_.pixels.size(), screen_.cells.size() * cellBytes);
    const auto colours = static_cast<unsigned char>(colourCount());
    if (std::any_of(image.begin(), image.end(), [&](char c) { return static_cast<unsigned char>(c) >= colours; }))
        return false;
    for (std::size_t i = 0; i < screen_.cells.size(); ++i) {
        const auto fg = static_cast<unsigned char>(cellData[i * cellBytes + 1]);
        const auto bg = static_cast<unsigned char>(cellData[i * cellBytes + 2]);
        const auto blink = static_cast<unsigned char>(cellData[i * cellBytes + 3]);
        if (fg > 15 || bg > 15 || blink > 1) return false;
    }
    std::copy(image.begin(), image.end(), screen_.pixels.begin());
    for (std::size_t i = 0; i < screen_.cells.size(); ++i) {
        const std::string_view c = cellData.substr(i * cellBytes, cellBytes);
        screen_.cells[i] = TextCell{static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]),
                             static_cast<std::uint8_t>(c[2]), c[3] != 0};
    }
    return true;
}

void Machine::savePicture(std::string_view fileName) {
    if (screen_.mode == 0) {
        errors().raise(errnum::illegalFunctionCall, "no graphics screen to save");
        return;
    }
    std::string bytes = encodePicture();
    // A folder that cannot be written (read-only, full) must not cost the
    // screen: the picture is held in memory and the file stays as it was.
    heldPicture_.reset();
    if (files_.tryWrite(fileName, bytes) != FileFault::none) heldPicture_ = HeldPicture{std::string(fileName), bytes};
    if (screen_.mode == 1) {
        savedPixels_ = std::move(bytes);
        savedCells_ = screen_.cells;
    }
}

void Machine::loadPicture(std::string_view fileName) {
    if (screen_.mode == 0) {
        errors().raise(errnum::illegalFunctionCall, "no graphics screen to load into");
        return;
    }
    // The held picture, else the file, read to one byte more than a picture
    // of this mode holds, so that a longer file is seen as such.
    const auto bytes = heldPicture_ && heldPicture_->name == fileName
                           ? std::optional<std::string>(heldPicture_->bytes)
                           : files_.read(fileName, pictureBytes(screen_.mode, screen_.width, screen_.height) + 1);
    if (!bytes) return;
    if (!decodePicture(*bytes))
        errors().raise(errnum::pathFileAccess, "not a picture of this display mode: " + std::string(fileName));
}

}  // namespace orr
