// The sky window's entry (F6) and key loop: body choice (P, M), zoom (I, O),
// moves (cursor keys) and time steps (T, F, R, C).
#include <cmath>
#include <string>

#include "screenkit/number_template.h"
#include "platform/numeric_entry.h"
#include "views/sky_views.h"
#include "views/sky_window.h"
#include "views/sky_window_geometry.h"
#include "views/key_loop.h"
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
    const double typed = nearestEven(enterNumber(pc));
    pc.printAt(row, column, formatTemplate("##", {typed}));
    ctx.view.sky.selectedBody = windowBodyNumber(typed);
    newWindow(ctx);
}

void zoomIn(ViewContext& ctx) {
    SkyWindowState& sky = ctx.view.sky;
    sky.zoom /= 2;
    if (!(sky.zoom > zoomInFloor)) sky.zoom = smallestZoom;
    redrawCleared(ctx);
}

void zoomOut(ViewContext& ctx) {
    // Doubled without a set limit, but it stops before the world window of
    // ±100·zoom (and the labels worked from it) would overflow.
    SkyWindowState& sky = ctx.view.sky;
    const double doubled = sky.zoom * 2;
    if (std::isfinite(doubled * largestWorldFactor)) sky.zoom = doubled;
    redrawCleared(ctx);
}

template <StepCommand command>
void step(ViewContext& ctx) {
    runStepCommand(ctx, StepView::sky, command, [&ctx] { drawSkyWindow(ctx); });
}

void chooseMoon(ViewContext& ctx) {
    ctx.view.sky.selectedBody = body::moonInSky;
    newWindow(ctx);
}

// The cursor keys move the window by 5·zoom degrees north or south, or by
// half an hour·zoom east or west.
constexpr double moveDegrees = 5, moveHours = 0.5;

template <int sign>
void moveNorth(ViewContext& ctx) {
    ctx.view.sky.centreDec += sign * moveDegrees * ctx.view.sky.zoom;
    redrawCleared(ctx);
}

template <int sign>
void moveEast(ViewContext& ctx) {
    ctx.view.sky.centreRa += sign * moveHours * ctx.view.sky.zoom;
    redrawCleared(ctx);
}

// Every key but T draws (the loop then drops function keys pressed meanwhile,
// as a freshly drawn screen does).
constexpr auto drop = AfterKey::dropFunctionKey;
constexpr KeyAction<ViewContext> skyKeys[] = {
    {extended(scan::up), moveNorth<+1>, drop},
    {extended(scan::down), moveNorth<-1>, drop},
    {extended(scan::left), moveEast<+1>, drop},
    {extended(scan::right), moveEast<-1>, drop},
    {letter('I'), zoomIn, drop},
    {letter('O'), zoomOut, drop},
    {letter('T'), enterStepInterval, AfterKey::keepFunctionKey},
    {letter('F'), step<StepCommand::forward>, drop},
    {letter('R'), step<StepCommand::backward>, drop},
    {letter('C'), step<StepCommand::continuous>, drop},
    {letter('P'), choosePlanet, drop},
    {letter('M'), chooseMoon, drop},
};

}  // namespace

void enterSkyWindow(ViewContext& ctx) {
    ctx.pc.selectTextMode();
    ctx.view.sky.zoom = 1;
    ctx.view.interval = {};
    newWindow(ctx);
}

int skyWindowKeyLoop(ViewContext& ctx) {
    return runKeyLoop<ViewContext>(ctx.pc, ctx, skyKeys);
}

}  // namespace orr
