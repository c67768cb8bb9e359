// The test card: the text screen and each graphics mode drawn with the
// machine's own primitives, saved as PNGs (--out DIR) and, with --window,
// shown in turn in the window (any key moves on).
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>
#include <memory>
#include <numbers>
#include <string>

#include "platform/files.h"
#include "platform/graphics_mode.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "platform/quiet_console.h"
#include "platform/shot.h"

#ifdef ORRAMUND_HAVE_WINDOW
#include "platform/window/window_console.h"
#endif

namespace {

using namespace orr;
constexpr double pi = std::numbers::pi;

void drawKeyLine(Machine& pc) {
    static constexpr const char* labels[10] = {"HELP  ", "DATE  ", "DATA  ", "PAGE  ", "SOLAR ",
                                               "SKY   ", "JUPIT ", "STARS ", "REDRAW", "QUIT  "};
    for (int key = 1; key <= 10; ++key) pc.setKeyLabel(key, labels[key - 1]);
    pc.showKeyLine(true);
}

void drawTextCard(Machine& pc) {
    pc.selectTextMode();
    pc.setColour(14, 1);
    pc.printAt(1, 1, " TEST CARD: 80 x 25 TEXT, ALL 256 GLYPHS, 16 COLOURS, BLINKING ");
    pc.setColour(7, 0);
    for (int byte = 0; byte < 256; ++byte) {
        const int row = 3 + byte / 32, column = 2 + (byte % 32) * 2;
        const char glyph = static_cast<char>(byte);
        pc.printAt(row, column, std::string_view(&glyph, 1));
    }
    // Box lines, whose ninth pixel column repeats the eighth.
    pc.printAt(12, 2, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xCD\xBB \xDA\xC4\xC4\xC2\xC4\xC4\xBF \xB0\xB1\xB2\xDB\xDC\xDF");
    pc.printAt(13, 2, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xCD\xBC \xC0\xC4\xC4\xC1\xC4\xC4\xD9 \xF8 \xE0 \xEB \xEA \xEC");
    // Each foreground colour as a label and a solid bar; the eight backgrounds below.
    for (int colour = 0; colour < 16; ++colour) {
        pc.setColour(colour, colour == 0 ? 7 : 0);
        pc.printAt(15, 2 + colour * 4, " " + std::string(1, "0123456789ABCDEF"[colour]) + " ");
        pc.setColour(colour, 0);
        pc.printAt(16, 2 + colour * 4, "\xDB\xDB\xB1");
        if (colour < 8) {
            pc.setColour(15, colour);
            pc.printAt(17, 2 + colour * 8, " bg " + std::string(1, "01234567"[colour]) + "   ");
        }
    }
    pc.setColour(16 + 14, 1);
    pc.printAt(19, 2, " THIS LINE BLINKS ");
    pc.setColour(16 + 15, 4);
    pc.printAt(19, 22, " SO DOES THIS ");
    pc.setColour(7, 0);
    pc.printAt(21, 2, "The key line below is row 25.");
    drawKeyLine(pc);
}

void drawGraphicsCard(Machine& pc, const GraphicsModeLayout& layout) {
    pc.selectGraphicsMode(layout.code);
    // A view rectangle over the left part of the screen, as the graphic views open one.
    const int top = layout.height / 10, right = layout.width * 5 / 8, bottom = layout.height - top;
    pc.setViewRect(1, top, right, bottom, 0, 1);
    // y in the same units as x on the 4:3 picture, whose pixels are
    // 3W / 4H times as high as they are wide.
    const double widthPixels = right, heightPixels = bottom - top + 1;
    const double halfX = 100;
    const double halfY = halfX * heightPixels / widthPixels * 3.0 * pc.width() / (4.0 * pc.height());
    pc.setWorldWindow(-halfX, -halfY, halfX, halfY);
    pc.drawCircle(0, 0, 40);                          // default aspect: round on the 4:3 picture
    pc.drawCircle(0, 0, 60, 0.5);                     // flattened
    pc.drawCircle(-70, 0, 15, 2.0);                   // tall
    pc.drawCircle(70, halfY * 0.5, 12);               // to be filled
    pc.floodFill(70, halfY * 0.5);
    // The four arc halves of the Moon's phase: right, left, upper, lower.
    pc.drawCircle(-60, -halfY * 0.6, 12, std::nullopt, ArcAngles{1.5 * pi, 0.5 * pi});
    pc.drawCircle(-30, -halfY * 0.6, 12, std::nullopt, ArcAngles{0.5 * pi, 1.5 * pi});
    pc.drawCircle(30, -halfY * 0.6, 12, std::nullopt, ArcAngles{0, pi});
    pc.drawCircle(60, -halfY * 0.6, 12, std::nullopt, ArcAngles{pi, 2 * pi});
    pc.drawLine(-halfX, -halfY, halfX, halfY);        // corner to corner, solid
    pc.drawLine(-halfX, halfY, halfX, -halfY, 0xAAAA);  // every other pixel
    for (int i = 0; i < 20; ++i) pc.drawPoint(-90 + i * 2, halfY * 0.8);
    pc.printAt(2, 52, "TEST CARD  MODE " + std::to_string(layout.mode));
    pc.printAt(3, 52, std::to_string(layout.width) + " x " + std::to_string(layout.height) + ", " +
                          std::to_string(layout.colours) + " COLOURS");
    pc.printAt(5, 52, "\xDB\xB2\xB1\xB0 \xF8\xE0\xEB\xEC ABC abc");
    drawKeyLine(pc);
}

struct Card {
    std::string name;
    const GraphicsModeLayout* mode;  // nullptr: the text screen
};

void draw(Machine& pc, const Card& card) {
    if (card.mode) drawGraphicsCard(pc, *card.mode);
    else drawTextCard(pc);
}

// Every card saved as a shot in `out`.
void saveCards(const std::vector<Card>& cards, ProgramFiles& files, const std::filesystem::path& out) {
    QuietConsole noKeys;  // keys are never read when the cards are only saved
    Machine pc(noKeys, files);
    for (const Card& card : cards) {
        draw(pc, card);
        writeShot(pc.state(), out, card.name);
    }
}

// The cards in the window in turn, each left by a key of the script or the keyboard.
int showCards(const std::vector<Card>& cards, ProgramFiles& files, const std::filesystem::path& out,
              const std::string& keys) {
#ifdef ORRAMUND_HAVE_WINDOW
    const KeyScript script = parseKeyScript(keys);
    if (!script.ok()) {
        std::cerr << "testcard: " << script.error << '\n';
        return 2;
    }
    WindowSettings settings;
    settings.view.title = "orramund test card";
    settings.script = script.items;
    settings.shotDirectory = out;
    std::unique_ptr<WindowConsole> console;
    try {
        console = std::make_unique<WindowConsole>(settings);
    } catch (const WindowUnavailable& e) {
        std::cerr << "testcard: cannot open a window (" << e.what() << ")\n";
        return 2;
    }
    Machine pc(*console, files);
    try {
        for (const Card& card : cards) {
            draw(pc, card);
            if (&card == &cards.front()) pc.beep();
            pc.frameDone();
            while (pc.pollKey().empty()) {}
        }
    } catch (const ProgramQuit& quit) {
        if (quit.status != 0) std::cerr << quit.message << '\n';
        return quit.status;
    }
    return 0;
#else
    (void)cards, (void)files, (void)out, (void)keys;
    std::cerr << "testcard: built without the window\n";
    return 2;
#endif
}

int run(const std::filesystem::path& out, bool window, const std::string& keys) {
    std::vector<Card> cards{{"testcard-text", nullptr}};
    for (const GraphicsModeLayout& layout : graphicsModes)
        cards.push_back({"testcard-mode" + std::to_string(layout.mode), &layout});
    const auto disk = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*disk, out, errors);
    saveCards(cards, files, out);
    return window ? showCards(cards, files, out, keys) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"orramund test card: every glyph, colour and drawing primitive of the emulated PC"};
    std::string out = ".";
    bool window = false;
    std::string keys;
    app.add_option("--out", out, "DIR: where the PNGs (and text dumps) go (default: .)");
    app.add_flag("--window", window, "show the cards in the window in turn; a key moves on");
    app.add_option("--keys", keys, "SCRIPT: keys typed before the keyboard (as orramund --keys)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    try {
        return run(out, window, keys);
    } catch (const std::exception& e) {
        std::cerr << "testcard: " << e.what() << '\n';
        return 1;
    }
}
