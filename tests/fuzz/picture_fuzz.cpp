// Fuzzes the picture file loader in the text screen and each graphics mode.
// The file is either the input itself or a picture this machine saved, with
// bytes changed and its length cut or grown as the input says. A refused
// picture leaves the screen exactly as it was; an accepted one holds only the
// mode's colours, and saving and loading it again gives it back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "support/test_machine.h"

using orr::fuzz::check;

namespace {

struct ModeCase {
    double code;       // adapter mode code; 0 selects the text screen
    int colours;       // pixel values 0 to colours - 1
};
constexpr std::array<ModeCase, 6> modes{{{0, 1}, {2, 2}, {3, 2}, {8, 16}, {9, 16}, {10, 4}}};

constexpr std::string_view pictureName = "QXSCREEN.PIC";
constexpr std::string_view againName = "AGAIN.PIC";

struct Screen {
    int mode;
    std::vector<std::uint8_t> pixels;
    std::vector<orr::TextCell> cells;
    bool operator==(const Screen& other) const {
        if (mode != other.mode || pixels != other.pixels || cells.size() != other.cells.size()) return false;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const orr::TextCell &a = cells[k], &b = other.cells[k];
            if (a.ch != b.ch || a.fg != b.fg || a.bg != b.bg || a.blink != b.blink) return false;
        }
        return true;
    }
};

Screen screenOf(const orr::Machine& pc) {
    Screen s{pc.displayMode(), pc.framebuffer(), {}};
    for (int row = 1; row <= orr::Machine::rows; ++row)
        for (int column = 1; column <= orr::Machine::columns; ++column) s.cells.push_back(pc.cell(row, column));
    return s;
}

// Something on the screen to be kept or replaced: text, a frame, a circle, a fill.
void drawSomething(orr::Machine& pc) {
    pc.printAt(3, 60, "SAVED SCREEN");
    if (pc.displayMode() == 0) return;
    pc.setViewRect(10, 10, pc.width() - 11, pc.height() - 11, 0, 1);
    pc.setWorldWindow(-100, -100, 100, 100);
    pc.drawLine(-90, -90, 90, 80, 0xAAAA);
    pc.drawCircle(0, 0, 40);
    pc.floodFill(0, 0);
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A saved picture changed by the input: three bytes per change (where, what),
// then one byte for the length (keep, cut, or grow).
std::string mutated(std::string picture, std::string_view changes) {
    while (changes.size() >= 3 && !picture.empty()) {
        const std::size_t where = (static_cast<std::size_t>(static_cast<std::uint8_t>(changes[0])) << 8 |
                                   static_cast<std::uint8_t>(changes[1])) * picture.size() / 65536;
        picture[where] = changes[2];
        changes.remove_prefix(3);
    }
    if (changes.size() == 1) {
        const auto length = static_cast<std::uint8_t>(changes[0]);
        if (length < 128) picture.resize(picture.size() * length / 128);
        else picture.append(length - 127u, '\x55');
    }
    return picture;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const ModeCase mode = modes[data[0] % modes.size()];
    const bool fromSaved = (data[1] & 1) != 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);

    // One directory for the whole run; a fresh machine for every input.
    static orr::test::TestMachine machine;
    orr::Machine pc(machine.console, *machine.files);
    int errors = 0;
    machine.errors.install([&errors](int, std::string_view) { ++errors; });
    if (mode.code == 0) pc.selectTextMode();
    else pc.selectGraphicsMode(mode.code);
    check(errors == 0, "every mode of the table can be selected");
    const std::filesystem::path file = machine.files->pathOf(pictureName);

    std::string bytes(rest);
    if (mode.code == 0) {
        // The text screen has no picture: saving and loading are refused alike.
        drawSomething(pc);
        writeFile(file, bytes);
        const Screen before = screenOf(pc);
        pc.savePicture(againName);
        pc.loadPicture(pictureName);
        check(errors == 2, "the text screen neither saves nor loads a picture");
        check(screenOf(pc) == before, "a refused picture leaves the screen unchanged");
        return 0;
    }
    if (fromSaved) {
        drawSomething(pc);
        pc.savePicture(pictureName);
        check(errors == 0, "the screen can be saved");
        const std::string saved = readFile(file);
        if ((data[1] & 2) != 0) {
            // A picture of another mode is never taken for one of this mode.
            const ModeCase other = modes[1 + (data[0] / modes.size()) % (modes.size() - 1)];
            if (other.code != mode.code) {
                pc.selectGraphicsMode(other.code);
                drawSomething(pc);
                const Screen shown = screenOf(pc);
                pc.loadPicture(pictureName);
                check(errors == 1, "a picture of another mode is refused");
                check(screenOf(pc) == shown, "a refused picture leaves the screen unchanged");
                return 0;
            }
        }
        bytes = mutated(saved, rest);
        if (bytes == saved) {
            const Screen shown = screenOf(pc);
            if (mode.code == 0) pc.selectTextMode();
            else pc.selectGraphicsMode(mode.code);
            pc.loadPicture(pictureName);
            check(errors == 0, "a picture saved in this mode is accepted");
            check(screenOf(pc).pixels == shown.pixels, "a saved picture gives back what was shown");
            return 0;
        }
    }
    writeFile(file, bytes);

    const Screen before = screenOf(pc);
    pc.loadPicture(pictureName);
    if (errors > 0) {
        check(screenOf(pc) == before, "a refused picture leaves the screen unchanged");
        return 0;
    }
    const Screen loaded = screenOf(pc);
    check(loaded.mode == before.mode, "a picture does not change the mode");
    check(loaded.pixels.size() == before.pixels.size(), "a picture keeps the framebuffer's size");
    for (std::uint8_t p : loaded.pixels) check(p < mode.colours, "an accepted picture holds only the mode's colours");

    pc.savePicture(againName);
    check(errors == 0, "an accepted picture can be saved");
    if (mode.code == 0) pc.selectTextMode();
    else pc.selectGraphicsMode(mode.code);
    pc.loadPicture(againName);
    check(errors == 0, "a picture saved again is accepted");
    check(screenOf(pc).pixels == loaded.pixels, "saving and loading again gives the picture back");
    return 0;
}
