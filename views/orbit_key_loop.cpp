// Entering the solar-system and Jupiter views, F9, and the key loop the two
// views share: zoom (I, O), the comet (H) and time stepping (T, F, R, C).
#include "views/orbit_views.h"

#include <cmath>

#include "views/jupiter_view.h"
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
    if (ctx.view.jupiterMode)
        jupiterFullDraw(ctx);
    else
        solarRedraw(ctx);
}

void zoomIn(ViewContext& ctx) {
    double radius = ctx.view.viewRadius / zoomFactor;
    if (radius >= smallestRadius) {
        ctx.view.viewRadius = radius;
        fullRedraw(ctx);
    } else {
        ctx.view.viewRadius = smallestRadius;
    }
}

void zoomOut(ViewContext& ctx) {
    // No upper limit in use, but every world length drawn (up to 150·R for
    // the comet's cut-off) must stay a finite number.
    double radius = ctx.view.viewRadius * zoomFactor;
    if (std::isfinite(radius * largestWorldFactor)) ctx.view.viewRadius = radius;
    fullRedraw(ctx);
}

void toggleHalley(ViewContext& ctx) {
    if (ctx.view.jupiterMode) return;
    ctx.view.showHalley = ctx.view.showHalley == 0 ? 1 : 0;
    solarRedraw(ctx);
}

void step(ViewContext& ctx, StepCommand command) {
    if (ctx.view.jupiterMode)
        runStepCommand(ctx, StepView::jupiter, command, [&ctx] { jupiterStepDraw(ctx); });
    else
        runStepCommand(ctx, StepView::solar, command, [&ctx] { planetPlot(ctx); });
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// One letter key of the views; false when the key means nothing here.
bool handleKey(ViewContext& ctx, const KeyText& key) {
    if (key.size() != 1) return false;
    switch (upper(key[0])) {
        case 'I': zoomIn(ctx); return true;
        case 'O': zoomOut(ctx); return true;
        case 'H': toggleHalley(ctx); return true;
        case 'T': enterStepInterval(ctx); return true;
        case 'F': step(ctx, StepCommand::forward); return true;
        case 'R': step(ctx, StepCommand::backward); return true;
        case 'C': step(ctx, StepCommand::continuous); return true;
        default: return false;
    }
}

}  // namespace

void enterSolarView(ViewContext& ctx) {
    ctx.pc.selectTextMode();
    ctx.view.viewRadius = smallestRadius;
    ctx.view.jupiterMode = false;
    ctx.view.interval = StepInterval{};
    solarRedraw(ctx);
}

void enterJupiterView(ViewContext& ctx) {
    ctx.view.jupiterMode = true;
    ctx.view.viewRadius = 1;
    jupiterFullDraw(ctx);
}

void redrawOrbitView(ViewContext& ctx) { fullRedraw(ctx); }

int orbitViewKeyLoop(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    pc.clearPendingKey();
    for (;;) {
        KeyText key = pc.pollKey();
        if (int pending = pc.pendingKey(); pending >= 1 && pending <= 10) return pending;
        // A function key pressed while a drawing or a step was under way is
        // discarded when it is done.
        if (handleKey(ctx, key)) pc.clearPendingKey();
    }
}

}  // namespace orr
