// The main menu's text as one table, its prompt and the plain key loop.
#include "shell/main_menu.h"

#include <string_view>

#include "pages/header_box.h"
#include "views/key_loop.h"

namespace orr {
namespace {

constexpr std::string_view title = "P L A N E T S  ,  M O O N S   A N D   S T A R S";
constexpr int titleRow = 3, titleColumn = 17;
constexpr int menuColumn = 3;

// One piece of a menu row; the pieces of a row follow each other from column 3.
struct MenuPiece {
    int row;
    bool keyName;  // white on blue, else white on black
    std::string_view text;
};

constexpr MenuPiece menuPieces[] = {
    {9, true, "F1 HELP "}, {9, false, "  Context sensitive help     "},
    {9, true, "F5 HELIO "}, {9, false, "  Heliocentric view of pla-"},
    {10, true, "F2 DATE "}, {10, false, "  Select new date and/or                nets and their orbits"},
    {11, false, "          new local coordinates      "}, {11, true, "F6 GEO   "},
    {11, false, "  Geocentric view of planets"},
    {12, true, "F3 DATA "}, {12, false, "  Planetary data:                       (i.e. as seen  from Earth)"},
    {13, false, "          1. Heliocentric data       "}, {13, true, "F7 JMOONS"},
    {13, false, "  Moons of Jupiter (orbits"},
    {14, false, "             (orbital details)                  and positions of 4 largest"},
    {15, false, "          2. Geocentric data (1)                moons - Galileans)"},
    {16, false, "             (position of planets    "}, {16, true, "F8 STARS "},
    {16, false, "  Displays star map ( needs"},
    {17, false, "             as seen from Earth)                Orramund.dat  file)"},
    {18, false, "          3. Geocentric data (2)     "}, {18, true, "F9 REDRAW"},
    {18, false, "  Clear screen and redraw"},
    {19, false, "             (rise / set times)                 latest planet position"},
    {20, true, "F4 NEXT "}, {20, false, "  Browse                     "}, {20, true, "F10 QUIT "},
};

constexpr int promptRow = 22, promptColumn = 27;
constexpr std::string_view prompt = "*** MAKE YOUR SELECTION ***";

}  // namespace

void drawMainMenu(Machine& pc, const ObserverSettings& observer) {
    drawTitle(pc, titleRow, titleColumn, title);
    drawPlaceLine(pc, observer);
    int row = 0;
    for (const MenuPiece& piece : menuPieces) {
        if (piece.row != row) pc.locate(piece.row, menuColumn);
        row = piece.row;
        pc.setColour(colour::white, piece.keyName ? colour::blue : colour::black);
        pc.print(piece.text);
    }
    setNormalColours(pc);
}

int plainKeyLoop(Machine& pc) {
    // No key but a function key means anything here: letters, digits and
    // cursor keys are read and discarded.
    return runKeyLoop<Machine>(pc, pc, {});
}

int mainMenuKeyLoop(Machine& pc) {
    pc.setColour(colour::blinkingBrightWhite, colour::black);
    pc.printAt(promptRow, promptColumn, prompt);
    setNormalColours(pc);
    return plainKeyLoop(pc);
}

}  // namespace orr
