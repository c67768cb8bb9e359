// Entering the solar-system and Jupiter views, F9, and the key loop the two
// views share: zoom (I, O), the comet (H) and time stepping (T, F, R, C).
#include "views/orbit_views.h"

#include <cmath>

#include "views/jupiter_view.h"
#include "views/key_loop.h"
#include "views/solar_view.h"
#include "views/time_stepping.h"

namespace orr {

namespace {

constexpr double zoomFactor = 5, smallestRadius = 2;
constexpr double largestWorldFactor = 150;

void solarRedraw(ViewContext& ctx) {
    solarFullDraw(ctx);
    planetPlot(ctx);
    ctx.pc.beep();
}

// The full draw of whichever view is on screen (the Jupiter view's is silent).
void fullRedraw(ViewContext& ctx) {
    if (ctx.view.orbit.picture == OrbitPicture::jupiterMoons)
        jupiterFullDraw(ctx);
    else
        solarRedraw(ctx);
}

void zoomIn(ViewContext& ctx) {
    double radius = ctx.view.orbit.radius / zoomFactor;
    if (radius >= smallestRadius) {
        ctx.view.orbit.radius = radius;
        fullRedraw(ctx);
    } else {
        ctx.view.orbit.radius = smallestRadius;
    }
}

void zoomOut(ViewContext& ctx) {
    // No upper limit in use, but every world length drawn (up to 150·R for
    // the comet's cut-off) must stay a finite number.
    double radius = ctx.view.orbit.radius * zoomFactor;
    if (std::isfinite(radius * largestWorldFactor)) ctx.view.orbit.radius = radius;
    fullRedraw(ctx);
}

void toggleHalley(ViewContext& ctx) {
    if (ctx.view.orbit.picture == OrbitPicture::jupiterMoons) return;
    ctx.view.orbit.showHalley = !ctx.view.orbit.showHalley;
    solarRedraw(ctx);
}

template <StepCommand command>
void step(ViewContext& ctx) {
    if (ctx.view.orbit.picture == OrbitPicture::jupiterMoons)
        runStepCommand(ctx, StepView::jupiter, command, [&ctx] { jupiterStepDraw(ctx); });
    else
        runStepCommand(ctx, StepView::solar, command, [&ctx] { planetPlot(ctx); });
}

// Every key of the two views draws, or is a step or an entry that may; a
// function key pressed meanwhile is discarded when it is done.
constexpr auto drop = AfterKey::dropFunctionKey;
constexpr KeyAction<ViewContext> orbitKeys[] = {
    {letter('I'), zoomIn, drop},       {letter('O'), zoomOut, drop},
    {letter('H'), toggleHalley, drop}, {letter('T'), enterStepInterval, drop},
    {letter('F'), step<StepCommand::forward>, drop},
    {letter('R'), step<StepCommand::backward>, drop},
    {letter('C'), step<StepCommand::continuous>, drop},
};

}  // namespace

void enterSolarView(ViewContext& ctx) {
    ctx.pc.selectTextMode();
    ctx.view.orbit.radius = smallestRadius;
    ctx.view.orbit.picture = OrbitPicture::solarSystem;
    ctx.view.interval = StepInterval{};
    solarRedraw(ctx);
}

void enterJupiterView(ViewContext& ctx) {
    ctx.view.orbit.picture = OrbitPicture::jupiterMoons;
    ctx.view.orbit.radius = 1;
    jupiterFullDraw(ctx);
}

void redrawOrbitView(ViewContext& ctx) { fullRedraw(ctx); }

int orbitViewKeyLoop(ViewContext& ctx) { return runKeyLoop<ViewContext>(ctx.pc, ctx, orbitKeys); }

}  // namespace orr
