// The sky window's set-up and drawing.
#include "views/sky_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "screenkit/number_template.h"
#include "views/body_symbols.h"
#include "views/date_line.h"
#include "views/jupiter_view.h"
#include "views/sidereal_line.h"
#include "views/sky_window_geometry.h"
#include "views/sky_window_text.h"
#include "views/time_stepping.h"
#include "views/view_frame.h"

namespace orr {

namespace {

// At 0.15 degrees to the world unit this is 0.2475 degrees. The disc keeps that size against the
// sky until zoom passes 1.65.
constexpr double sunMoonRadius = 1.65;  // world units at zoom 1: about a quarter of a degree
// Matches windowXOf, where one hour is 100 units, so the moons' offsets share the bodies' scale.
constexpr double unitsPerHour = 100;    // of right ascension, for the Galilean moons' offsets
constexpr int legendColumn = 60, bodyNumberRow = 13, bodyNumberColumn = 77, phaseRow = 19, phaseColumn = 76;

constexpr std::array<LegendLine, 9> legend = {{
    {3, "Time int'l T:        "},
    {5, "Forward       F "},
    {7, "Reverse       R "},
    {9, "Continue      C      "},
    {11, "Stop          any key"},
    {13, "Planet No.    P:    "},
    {15, "Zoom out      O      "},
    {17, "Zoom in       I"},
    {19, "Moon M, Phase = "},
}};

// Also called from drawPass, so the phase follows each time step without the legend being written
// again.
void writePhase(ViewContext& ctx) {
    printChanged(ctx.pc, phaseRow, phaseColumn, formatTemplate("##.##", {ctx.engine.bodies.moon.illuminatedFraction}));
}

void writeLegend(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    pc.printAt(1, 54, "DATE:   ");
    writeDateLine(pc, ctx.observer, ctx.view.shownMoment);
    // The legend text has blanks where the values go, so it must be written before the interval,
    // body number and phase or it would wipe them.
    writeLegendLines(pc, legendColumn, legend);
    writeStepInterval(ctx);
    const int body = ctx.view.sky.selectedBody;
    pc.printAt(bodyNumberRow, bodyNumberColumn, formatTemplate("##", {static_cast<double>(body)}));
    // The template right-aligns a single digit in column 78, so the M takes the place of the 3.
    if (body == body::moonInSky) pc.printAt(bodyNumberRow, bodyNumberColumn + 1, "M");
    writePhase(ctx);
}

// Each mark is 5·z long in a window of ±100·z, so it looks the same at every zoom.
void drawEdgeMarks(Machine& pc, double z) {
    pc.drawLine(-100 * z, 0, -95 * z, 0);
    pc.drawLine(0, 100 * z, 0, 95 * z);
    pc.drawLine(100 * z, 0, 95 * z, 0);
    pc.drawLine(0, -100 * z, 0, -95 * z);
}

void writeTitle(ViewContext& ctx) {
    const SkyBodyPlace place = skyBodyPlace(ctx.engine.bodies, ctx.view.sky.selectedBody);
    // The trailing blanks cover the end of a longer title left from another body or constellation.
    printChanged(ctx.pc, 1, 1, "GEOCENTRIC VIEW OF " + std::string(place.name) + " IN " +
                             std::string(place.constellation) + "         ");
}

// One drawing pass. Returns false, having stopped, when the selected body has
// left the window and the window may be set up afresh.
bool drawPass(ViewContext& ctx, bool mayRecentre) {
    Machine& pc = ctx.pc;
    SkyWindowState& sky = ctx.view.sky;
    const double z = sky.zoom;
    setWorldWindow100(pc, z);
    drawEdgeMarks(pc, z);
    // East is to the left, so the left edge has the larger right ascension. With centre 6 h, +20
    // and zoom 0.5, the edges are 6.5 h and 5.5 h, +27.5 and +12.5.
    sky.leftRa = sky.centreRa + z;
    sky.rightRa = sky.centreRa - z;
    sky.topDec = sky.centreDec + 15 * z;
    sky.bottomDec = sky.centreDec - 15 * z;
    // The fold needs the edges just set and may move the centre itself: +95 becomes +85, 12 hours
    // round. Labels and projection below must therefore come after it.
    poleFold(sky);
    writeTitle(ctx);
    writeSkyLabels(ctx, sky);
    const int selected = sky.selectedBody;
    JupiterMoons moons;
    for (int i = 0; i < skyWindowBodies; ++i) {
        const double symbolRadius = skySymbolRadius(i, z);
        if (i == body::jupiter) moons = galileanMoonsNow(ctx);
        if (i == body::moonInSky) writePhase(ctx);
        const SkyBodyPlace place = skyBodyPlace(ctx.engine.bodies, i);
        const auto at = static_cast<std::size_t>(i);
        sky.windowX[at] = windowXOf(sky, place.raHours);
        sky.windowY[at] = windowYOf(sky, place.decDegrees);
        // Right ascension does not wrap here: with the centre at 0.1 h, a body at 23.9 h gets x =
        // -2380 and counts as outside. A NaN position compares false and does not ask for a new
        // window.
        const bool outside = std::fabs(sky.windowX[at]) > 100 * z || std::fabs(sky.windowY[at]) > 100 * z;
        // Bodies of lower number are already drawn by now; the caller's set-up clears them away.
        if (i == selected && outside && mayRecentre) return false;
        const double r = symbolRadius * z;
        drawBody(ctx, i, sky.windowX[at], sky.windowY[at], r, {true, symbolRadius * z, unitsPerHour, z}, moons);
    }
    return true;
}

}  // namespace

SkyBodyPlace skyBodyPlace(const BodyTable& bodies, int windowBody) {
    if (windowBody == body::sun)
        return {"SUN", bodies.sun.constellation, bodies.sun.rightAscension, bodies.sun.declination};
    if (windowBody == body::moonInSky)
        return {"MOON", bodies.moon.constellation, bodies.moon.rightAscension, bodies.moon.declination};
    // The clamp keeps the row index within the window's bodies for any number passed in.
    const BodyRow& row = bodies.rows[static_cast<std::size_t>(std::clamp(windowBody, 0, skyWindowBodies - 1))];
    return {row.name, row.constellation, row.rightAscension, row.declination};
}

double skySymbolRadius(int windowBody, double zoom) {
    if (windowBody != body::sun && windowBody != body::moonInSky) return 1;
    // Zoom 0.125 gives 13.2; zoom 2 would give 0.825 and is raised to 1.
    const double r = sunMoonRadius / zoom;
    return r >= 1 ? r : 1;  // NaN too gives 1
}

int windowBodyNumber(double n) {
    // Written as a negated range test so that NaN also gives 0, and done before the cast, which
    // needs a value that fits an int.
    if (!(n >= 0 && n <= skyWindowBodies - 1) || n != std::floor(n)) return 0;
    return static_cast<int>(n);
}

void setUpSkyWindow(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    SkyWindowState& sky = ctx.view.sky;
    pc.clearScreen();
    pc.selectGraphicsMode(ctx.display.graphicsModeCode);
    pc.showKeyLine(true);
    // Must precede the legend and the centring, which both read the selected body.
    if (!(sky.selectedBody >= 0 && sky.selectedBody <= skyWindowBodies - 1)) sky.selectedBody = 0;
    openViewRect(pc, ctx.display);
    writeTheoryMark(pc, ctx.engine.bodies.theory);
    writeLegend(ctx);
    const SkyBodyPlace place = skyBodyPlace(ctx.engine.bodies, sky.selectedBody);
    // Uses the zoom already in the state, so callers set it first. At zoom 1 a body at 5.4 h, +17
    // puts the centre at 5 h, +20.
    const SkyCentre centre = centreOnBody(sky.zoom, place.raHours, place.decDegrees);
    sky.centreRa = centre.raHours;
    sky.centreDec = centre.decDegrees;
}

void drawSkyWindow(ViewContext& ctx) {
    // Time steps and cursor moves arrive here without a set-up, so pushing the selected body past
    // an edge brings the window back onto it.
    if (drawPass(ctx, true)) return;
    // The window was centred on the body by this set-up, so a second pass
    // never needs to move it again (only a wild position would ask to).
    setUpSkyWindow(ctx);
    drawPass(ctx, false);
}

}  // namespace orr
