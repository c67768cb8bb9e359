// Screen set-up and key legend shared by the solar-system and Jupiter views.
#include "views/orbit_screen.h"

#include <array>
#include <string_view>

#include "views/time_stepping.h"
#include "views/view_frame.h"

namespace orr {

namespace {

// Sets up the screen and writes the key legend for both orbit pictures; the screen has to be
// opened before the legend, because selecting the graphics mode clears it.
constexpr int legendColumn = 60, firstLegendRow = 5, legendRowStep = 2;
constexpr std::array<std::string_view, 6> keyLegend = {
    "Forward       F ", "Reverse       R ", "Continue      C      ",
    "Stop          any key", "Zoom out      O      ", "Zoom in       I"};

}  // namespace

void openOrbitScreen(ViewContext& ctx) {
    ctx.pc.selectGraphicsMode(ctx.display.graphicsModeCode);
    ctx.pc.showKeyLine(true);
    openViewRect(ctx.pc, ctx.display);
    writeTheoryMark(ctx.pc, ctx.engine.bodies.theory);
}

void writeOrbitKeyLegend(ViewContext& ctx) {
    ctx.pc.printAt(3, 54, "Time interval T:      ");
    writeStepInterval(ctx);
    // Six lines from row 5 in steps of 2 end on row 15.
    printRows(ctx.pc, firstLegendRow, legendRowStep, legendColumn, keyLegend);
}

void printRows(Machine& pc, int firstRow, int rowStep, int column, std::span<const std::string_view> lines) {
    int row = firstRow;
    for (std::string_view line : lines) {
        pc.printAt(row, column, line);
        // The caller picks the spacing: from row 17 with step 1, seven lines fill rows 17 to 23.
        row += rowStep;
    }
}

}  // namespace orr
