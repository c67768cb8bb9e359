// The header box, the titles inside it and the place line under it.
#include "pages/header_box.h"

#include "screenkit/number_template.h"

namespace orr {
namespace {
// Builds the top of the text screens in layers: the box first, then a title and the theory mark
// printed over its blank rows. Redrawing the box therefore wipes both, and they have to be drawn
// again. The drawing functions here set the colours they need and leave white on black, so callers
// can print ordinary text straight afterwards.
constexpr int boxColumn = 3;
constexpr int topRow = 1, bottomRow = 5;
// This must stay 26 characters wide, like the formatted date: with 24 frame characters on either
// side it fills the box's 74 columns.
constexpr std::string_view programTitle = "       ORRAMUND  1.1      ";
constexpr int placeRow = 7, placeColumn = 24;
}  // namespace

void setNormalColours(Machine& pc) { pc.setColour(colour::white, colour::black); }

// Can be called alone to refresh the date without disturbing the title or the theory mark.
void drawHeaderDateRow(Machine& pc, const ObserverSettings& observer) {
    pc.setColour(colour::white, colour::blue);
    const std::string date = formatTemplate(
        headerDateTemplate, {observer.year, observer.month, observer.day, observer.hour});
    pc.printAt(bottomRow, boxColumn, frameLine + date + frameLine);
    setNormalColours(pc);
}

void drawHeader(Machine& pc, const ObserverSettings& observer) {
    pc.setColour(colour::white, colour::blue);
    pc.printAt(topRow, boxColumn, frameLine + std::string(programTitle) + frameLine);
    for (int row = topRow + 1; row < bottomRow; ++row) pc.printAt(row, boxColumn, blankLine);
    // Drawn last, as this call also restores the normal colours for the whole box.
    drawHeaderDateRow(pc, observer);
}

void drawTitle(Machine& pc, int row, int column, std::string_view title) {
    pc.setColour(colour::yellow, colour::blue);
    pc.printAt(row, column, title);
    setNormalColours(pc);
}

void drawPlaceLine(Machine& pc, const ObserverSettings& observer) {
    setNormalColours(pc);
    pc.printAt(placeRow, placeColumn,
               formatTemplate(placeLineTemplate, {observer.latitude, observer.eastLongitude()}));
}

// Must follow drawHeader, which blanks row 4. When neither case applies, the early return leaves
// that row blank.
void drawTheoryMark(Machine& pc, const BodyTable& bodies) {
    constexpr int row = 4, width = 74;
    const TheoryMark& mark = bodies.theory;
    std::string_view text;
    if (mark.precise())
        text = bodies.rows[body::pluto].source != mark.used ? "PRECISE THEORY  -  PLUTO: MEAN ORBIT, OUTSIDE THE YEARS OF ITS SERIES"
                                   : "PRECISE THEORY";
    else if (mark.outOfRange)
        text = "THE PRECISE THEORY DOES NOT REACH THIS DATE: FAITHFUL THEORY";
    else
        return;
    pc.setColour(colour::white, colour::blue);
    // "PRECISE THEORY" has 14 characters, so it starts at column 3 + (74 - 14) / 2 = 33. The cast
    // keeps the subtraction signed. A text must not exceed 74 characters, or it runs out of the
    // box.
    pc.printAt(row, boxColumn + (width - static_cast<int>(text.size())) / 2, text);
    setNormalColours(pc);
}

void openDataPage(Machine& pc, const ObserverSettings& observer, std::string_view title) {
    // Mode 0 is the text screen, so the switch is made only when coming from a graphics mode.
    if (pc.displayMode() != 0) pc.selectTextMode();
    setNormalColours(pc);
    pc.clearScreen();
    pc.showKeyLine(true);
    drawHeader(pc, observer);
    drawTitle(pc, dataPageTitleRow, dataPageTitleColumn, title);
}

}  // namespace orr
