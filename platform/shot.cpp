// {SHOT name}: the text, cell and picture dumps of the machine as it stands.
#include "platform/shot.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>

#include "platform/cp437.h"
#include "platform/png_writer.h"
#include "platform/render.h"

namespace orr {
namespace {

constexpr std::array<char, 16> hexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

// One row of the screen as UTF-8, without its line end.
std::string rowText(const DisplayState& display, int row) {
    std::string line;
    line.reserve(DisplayState::columns * 3);
    for (int column = 1; column <= DisplayState::columns; ++column) {
        const std::uint8_t ch = display.cell(row, column).ch;
        appendUtf8(line, ch == 0 ? U' ' : cp437ToUnicode(ch));
    }
    return line;
}

// One row of a cell attribute, one character a cell.
template <typename Attribute>
std::string rowOf(const DisplayState& display, int row, Attribute attribute) {
    std::string line(DisplayState::columns, ' ');
    for (int column = 1; column <= DisplayState::columns; ++column)
        line[static_cast<std::size_t>(column - 1)] = attribute(display.cell(row, column));
    return line;
}

// Writes a file whole under a temporary name beside it, then renames it into
// place, so a reader never sees half a dump. Unlike the program's own files a
// dump is not forced to the disk first: it is a record of a run, and a shot
// must stay quick enough to take at every step of a script.
void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    static std::atomic<unsigned> serial{0};
    std::filesystem::path temp = path;
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        written = !out.fail();
    }
    std::error_code ec;
    if (written) std::filesystem::rename(temp, path, ec);
    if (!written || ec) {
        std::filesystem::remove(temp, ec);
        throw ShotError("cannot write " + path.string());
    }
}

}  // namespace

std::string screenText(const DisplayState& display) {
    std::string text;
    for (int row = 1; row <= DisplayState::rows; ++row) text += rowText(display, row) + '\n';
    return text;
}

std::string screenJson(const DisplayState& display) {
    nlohmann::ordered_json text = nlohmann::ordered_json::array(), fg = text, bg = text, blink = text;
    for (int row = 1; row <= DisplayState::rows; ++row) {
        text.push_back(rowText(display, row));
        fg.push_back(rowOf(display, row, [](const TextCell& c) { return hexDigits[c.fg & 15]; }));
        bg.push_back(rowOf(display, row, [](const TextCell& c) { return hexDigits[c.bg & 15]; }));
        blink.push_back(rowOf(display, row, [](const TextCell& c) { return c.blink ? '1' : '0'; }));
    }
    nlohmann::ordered_json shot;
    shot["mode"] = display.mode;
    shot["text"] = std::move(text);
    shot["fg"] = std::move(fg);
    shot["bg"] = std::move(bg);
    shot["blink"] = std::move(blink);
    shot["legend"] = display.keyLineShown;
    shot["cursor"] = {display.shownCursorRow(), display.cursorColumn};
    shot["beeps"] = display.beeps;
    return shot.dump() + '\n';
}

std::string screenPng(const DisplayState& display) {
    RenderedFrame frame;
    renderDisplay(display, Phosphor::white, true, frame);
    auto png = encodePng(frame.width, frame.height, frame.rgba, densityFor4by3(frame.width, frame.height));
    if (!png) throw ShotError("cannot encode the screen as PNG");
    return std::move(*png);
}

void writeShot(const DisplayState& display, const std::filesystem::path& dir, std::string_view name) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) throw ShotError("cannot make the shot folder " + dir.string());
    const std::string base(name);
    writeFile(dir / (base + ".txt"), screenText(display));
    writeFile(dir / (base + ".json"), screenJson(display));
    writeFile(dir / (base + ".png"), screenPng(display));
}

}  // namespace orr
