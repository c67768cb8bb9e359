// Body symbols of the sky window and the star map.
#include "views/body_symbols.h"

#include "engine/body_table.h"
#include "views/moon_phase.h"

namespace orr {

// Each body starts as an open circle: the Sun is then filled from its centre, the Moon goes to
// drawMoonPhase, which needs that outline in place first, and Jupiter gets its moons' points;
// other numbers keep the bare circle.
void drawBody(ViewContext& ctx, int body, double x, double y, double r, const BodyPicture& picture,
              const JupiterMoons& moons) {
    Machine& pc = ctx.pc;
    pc.drawCircle(x, y, r);
    if (body == body::sun) {
        pc.floodFill(x, y);
    } else if (body == body::moonInSky) {
        if (picture.moonPhase) {
            drawMoonPhase(pc, ctx.display,
                          {x, y, picture.moonPhaseRadius, ctx.engine.bodies.moon.illuminatedFraction,
                           ctx.observer.latitude, picture.zoom});
        }
    } else if (body == body::jupiter) {
        drawJupiterMoonDots(pc, moons, x, y, picture.moonOffsetUnits);
    }
}

void drawJupiterMoonDots(Machine& pc, const JupiterMoons& moons, double x, double y, double unitsPerHour) {
    // At 100 units per hour, an offset of -0.05 lands at x - 5.
    for (const GalileanMoon& moon : moons.moons) pc.drawPoint(x + moon.skyOffset * unitsPerHour, y);
}

}  // namespace orr
