// The sky window's entry (F6) and key loop: body choice (P, M), zoom (I, O),
// moves (cursor keys) and time steps (T, F, R, C).
#include <cmath>
#include <string>

#include "pages/number_template.h"
#include "platform/numeric_entry.h"
#include "views/sky_views.h"
#include "views/sky_window.h"
#include "views/sky_window_geometry.h"
#include "views/sky_window_keys.h"
#include "views/time_stepping.h"

namespace orr {

namespace {

constexpr double smallestZoom = 0.125;
constexpr double zoomInFloor = 0.1;  // a halved zoom not above this becomes the smallest
constexpr double largestWorldFactor = 100;  // the world window spans ±100·zoom

void redrawCleared(ViewContext& ctx) {
    ctx.pc.clearViewRect();
    drawSkyWindow(ctx);
}

void newWindow(ViewContext& ctx) {
    setUpSkyWindow(ctx);
    drawSkyWindow(ctx);
}

void choosePlanet(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    constexpr int row = 13, column = 77;
    pc.beep();
    pc.printAt(row, column, "  ");
    pc.locate(row, column);
    // A number that is not whole is taken as the nearest whole one.
    ctx.view.sky.selectedBody = nearestEven(enterNumber(pc));
    pc.printAt(row, column, formatTemplate("##", {ctx.view.sky.selectedBody}));
    newWindow(ctx);
}

void zoomIn(ViewState& view) {
    view.zoom /= 2;
    if (!(view.zoom > zoomInFloor)) view.zoom = smallestZoom;
}

void zoomOut(ViewState& view) {
    // Doubled without a set limit, but it stops before the world window of
    // ±100·zoom (and the labels worked from it) would overflow.
    const double doubled = view.zoom * 2;
    if (std::isfinite(doubled * largestWorldFactor)) view.zoom = doubled;
}

void step(ViewContext& ctx, StepCommand command) {
    runStepCommand(ctx, StepView::sky, command, [&ctx] { drawSkyWindow(ctx); });
}

bool handleCursorKey(ViewContext& ctx, unsigned char scanCode) {
    SkyWindow& sky = ctx.view.sky;
    const double z = ctx.view.zoom;
    switch (scanCode) {
        case scan::up: sky.centreDec += 5 * z; break;
        case scan::down: sky.centreDec -= 5 * z; break;
        case scan::left: sky.centreRa += 0.5 * z; break;
        case scan::right: sky.centreRa -= 0.5 * z; break;
        default: return false;
    }
    redrawCleared(ctx);
    return true;
}

// Handles one key; true when it drew (the loop then drops function keys
// pressed meanwhile, as a freshly drawn screen does).
bool handleKey(ViewContext& ctx, const KeyText& key) {
    if (key.size() == 2 && key[0] == '\0') return handleCursorKey(ctx, static_cast<unsigned char>(key[1]));
    if (key.size() != 1) return false;
    switch (key[0]) {
        case 'I': case 'i': zoomIn(ctx.view); redrawCleared(ctx); return true;
        case 'O': case 'o': zoomOut(ctx.view); redrawCleared(ctx); return true;
        case 'T': case 't': enterStepInterval(ctx); return false;
        case 'F': case 'f': step(ctx, StepCommand::forward); return true;
        case 'R': case 'r': step(ctx, StepCommand::backward); return true;
        case 'C': case 'c': step(ctx, StepCommand::continuous); return true;
        case 'P': case 'p': choosePlanet(ctx); return true;
        case 'M': case 'm': ctx.view.sky.selectedBody = body::moonInSky; newWindow(ctx); return true;
        default: return false;
    }
}

}  // namespace

void enterSkyWindow(ViewContext& ctx) {
    ViewState& view = ctx.view;
    ctx.pc.selectTextMode();
    view.zoom = 1;
    view.jupiterMode = false;
    view.interval = {};
    view.stepState.inProgress = StepInProgress::none;
    newWindow(ctx);
}

int skyWindowKeyLoop(ViewContext& ctx) {
    return runSkyKeyLoop(ctx.pc, [&ctx](const KeyText& key) { return handleKey(ctx, key); });
}

}  // namespace orr
