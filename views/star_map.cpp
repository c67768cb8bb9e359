// The star map (F8): its entries, the field set-up, the new field entry (N)
// and the key loop with S, N, the cursor keys, O and I.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/angles.h"
#include "screenkit/number_template.h"
#include "platform/numeric_entry.h"
#include "views/key_loop.h"
#include "views/sidereal_line.h"
#include "views/sky_views.h"
#include "views/sky_window_geometry.h"
#include "views/sky_window_text.h"
#include "views/star_map_plot.h"
#include "views/view_frame.h"

namespace orr {

namespace {

constexpr double baseWidth = 30;                          // degrees, every field but N's
constexpr double narrowestShown = 1, widestShown = 180;  // degrees of W x Z
constexpr int legendColumn = 60, valueColumn = 76;

constexpr std::array<LegendLine, 9> legend = {{
    {3, "                     "},
    {5, "Sidereal time  S"},
    {7, "New display    N"},
    {9, "Field centre  \xE0:     "},
    {11, "Field centre  \xEB:     "},
    {13, "Field WIDTH [\xF8]: "},
    {15, "Zoom out       O     "},
    {17, "Zoom in        I"},
    {21, "Exit plotting  X"},
}};

void setUpField(ViewContext& ctx, SkyCentre centre) {
    StarMapState& map = ctx.view.starMap;
    map.zoom = 1;
    setWorldWindow100(ctx.pc, 1);
    map.field.fieldRa = centre.raHours;
    map.field.fieldDec = centre.decDegrees;
    map.field.fieldWidth = baseWidth;
    writeLegendLines(ctx.pc, legendColumn, legend);
    plotStarField(ctx);
}

void fieldFromSiderealTime(ViewContext& ctx) {
    showSiderealLine(ctx, HourEntry::asked);
    setUpField(ctx, siderealFieldCentre(ctx));
}

// Asks at (row, column 77) until the value is accepted, shows it at column 76.
template <class Accepted>
double askFieldValue(Machine& pc, int row, std::string_view shown, Accepted accepted) {
    double value = 0;
    do {
        pc.printAt(row, valueColumn, "     ");
        pc.locate(row, valueColumn + 1);
        value = enterNumber(pc);
    } while (!accepted(value));
    pc.printAt(row, valueColumn, formatTemplate(shown, {value}));
    return value;
}

void newStarField(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    StarField& field = ctx.view.starMap.field;
    pc.clearViewRect();
    pc.printAt(1, 1, std::string(80, ' '));
    field.fieldRa = askFieldValue(pc, 9, "##.##", [](double v) { return v >= 0 && v <= hoursPerDay; });
    field.fieldDec = askFieldValue(pc, 11, "###.#", [](double v) { return std::fabs(v) <= 90; });
    field.fieldWidth = askFieldValue(pc, 13, "###.#", [](double v) { return v >= 1 && v < widestShown; });
    plotStarField(ctx);
}

// The field moves by a sixth of its height or a quarter of its width.
void moveField(StarMapState& map, double northDegrees, double eastQuarters) {
    StarField& field = map.field;
    const double shown = field.fieldWidth * map.zoom;
    field.fieldDec = std::clamp(field.fieldDec + northDegrees * shown / 6, -90.0, 90.0);
    field.fieldRa = wrapHours(field.fieldRa + eastQuarters * shown / 4 / 15);
}

// O doubles and I halves the zoom, keeping the shown width within 1 to 180 degrees.
void changeZoom(StarMapState& map, double factor) {
    const double width = map.field.fieldWidth;
    map.zoom = std::clamp(map.zoom * factor, narrowestShown / width, widestShown / width);
}

void replot(ViewContext& ctx) {
    ctx.pc.clearViewRect();
    plotStarField(ctx);
}

template <int north, int east>
void moveAndReplot(ViewContext& ctx) {
    moveField(ctx.view.starMap, north, east);
    replot(ctx);
}

template <int doubling>
void zoomAndReplot(ViewContext& ctx) {
    changeZoom(ctx.view.starMap, doubling > 0 ? 2 : 0.5);
    replot(ctx);
}

// Every key of the map plots it again (the loop then drops function keys
// pressed meanwhile).
constexpr auto drop = AfterKey::dropFunctionKey;
constexpr KeyAction<ViewContext> starMapKeys[] = {
    {extended(scan::up), moveAndReplot<+1, 0>, drop},
    {extended(scan::down), moveAndReplot<-1, 0>, drop},
    {extended(scan::left), moveAndReplot<0, +1>, drop},
    {extended(scan::right), moveAndReplot<0, -1>, drop},
    {letter('S'), fieldFromSiderealTime, drop},
    {letter('N'), newStarField, drop},
    {letter('O'), zoomAndReplot<+1>, drop},
    {letter('I'), zoomAndReplot<-1>, drop},
};

}  // namespace

void enterStarMap(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    ctx.view.interval.stepTotalDays = 0;  // the days and hours as typed are kept
    pc.selectTextMode();
    pc.clearScreen();
    pc.selectGraphicsMode(ctx.display.graphicsModeCode);
    pc.showKeyLine(true);
    ctx.view.starMap.zoom = 1;
    openViewRect(pc, ctx.display);
    writeTheoryMark(pc, ctx.engine.bodies.theory);
    setWorldWindow100(pc, 1);
    fieldFromSiderealTime(ctx);
}

void starBackground(ViewContext& ctx) {
    const SkyWindowState& sky = ctx.view.sky;
    setUpField(ctx, {sky.centreRa, sky.centreDec});
}

int starMapKeyLoop(ViewContext& ctx) {
    return runKeyLoop<ViewContext>(ctx.pc, ctx, starMapKeys);
}

}  // namespace orr
