// The view of Jupiter's Galilean moons: their orbits seen from above with the
// Earth downwards, and their apparent places strung along the bottom edge.
#include "views/jupiter_view.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/jupiter_moons.h"
#include "screenkit/number_template.h"
#include "views/date_line.h"
#include "views/orbit_screen.h"
#include "views/view_frame.h"

namespace orr {

namespace {

constexpr double axisEnd = 99;
constexpr double bottomEdge = -100;  // the moons as seen from the Earth stand here
constexpr double jupiterRadius = 3, moonRadius = 2, centreFigureRadius = 2;
constexpr std::uint16_t dottedLine = 0xAAAA;
constexpr int legendColumn = 60;

constexpr std::string_view blankRow = "                ";
constexpr std::array<std::string_view, 7> moonLegend = {
    "Moons: Io       ", "       Europa        ", "       Ganymede      ", "       Callisto",
    blankRow, blankRow, blankRow};  // the last blank row takes away "* CALCULATING *"

void drawFigures(Machine& pc, const JupiterMoons& moons, bool filled) {
    pc.drawCircle(0, 0, jupiterRadius);
    pc.floodFill(0, 0);
    pc.drawCircle(0, bottomEdge, jupiterRadius);
    pc.floodFill(0, bottomEdge);
    for (const GalileanMoon& moon : moons.moons) {
        pc.drawCircle(moon.x, moon.y, moonRadius);
        pc.drawCircle(moon.x, bottomEdge, moonRadius);
        if (filled) {
            pc.floodFill(moon.x, bottomEdge);
            pc.floodFill(moon.x, moon.y);
        }
    }
    for (double meanRadius : galileanMeanRadii) pc.drawCircle(0, 0, jupiterRadiusScale * meanRadius);
}

void writeJupiterTexts(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    pc.printAt(1, 1, "MOONS 0F JUPITER     radius =" + formatTemplate("##.#", {2 * ctx.view.orbit.radius}) +
                         " mil km             DATE:   ");
    writeDateLine(pc, ctx.observer, ctx.view.shownMoment);
    pc.print(" ");
    // Labels the sky window leaves in these places.
    pc.printAt(2, 1, std::string(59, ' '));
    for (int row : {3, 13, 23}) pc.printAt(row, 52, "     ");
}

// The axes through Jupiter: horizontal (dotted at a full draw), vertical solid.
void drawAxes(Machine& pc, std::uint16_t horizontalStyle) {
    pc.drawLine(-axisEnd, 0, axisEnd, 0, horizontalStyle);
    pc.drawLine(0, axisEnd, 0, -axisEnd);
}

}  // namespace

JupiterMoons galileanMoonsNow(ViewContext& ctx) {
    JupiterMoons moons = computeJupiterMoons(ctx.engine.instant.julianDayLocalMean(ctx.observer.eastLongitude()));
    if (moons.error) ctx.pc.errors().raise(*moons.error, "Galilean moons");
    return moons;
}

void drawJupiterAndMoons(ViewContext& ctx, const JupiterMoons& moons) {
    drawFigures(ctx.pc, moons, ctx.view.interval.stepTotalDays == 0);
}

void jupiterFullDraw(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    ctx.view.orbit.radius = 1;
    openOrbitScreen(ctx);
    writeJupiterTexts(ctx);
    setWorldWindow100(pc, 1);
    drawAxes(pc, dottedLine);
    writeOrbitKeyLegend(ctx);
    pc.printAt(23, legendColumn, "* CALCULATING *");
    pc.drawCircle(0, 0, centreFigureRadius);
    pc.floodFill(-1, 0);
    printRows(pc, 17, 1, legendColumn, moonLegend);
    drawJupiterAndMoons(ctx, galileanMoonsNow(ctx));
}

void jupiterStepDraw(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    // The window is always ±100 here, even if a screen restore set it from a
    // radius that I left at 2.
    setWorldWindow100(pc, 1);
    drawAxes(pc, 0xFFFF);
    pc.drawCircle(0, 0, centreFigureRadius);
    drawJupiterAndMoons(ctx, galileanMoonsNow(ctx));
}

}  // namespace orr
