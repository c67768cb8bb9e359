// The Moon in its phase: a terminator half-ellipse (or a diameter) inside the
// outline circle and a flood fill of the lit side, as seen from the North
// Pole for northern observers and from the South Pole for southern ones.
#pragma once

#include "views/display_mode.h"
#include "platform/machine.h"

namespace orr {

struct MoonPhaseScene {
    double x = 0, y = 0;  // the Moon's centre, world units
    double rho = 1;       // the disc's radius, horizontal world units
    double fraction = 0;  // illuminated fraction: + waxing, - waning
    double latitude = 0;  // the observer's, degrees, north positive
    double zoom = 1;      // the view's zoom (mode 2 at zoom 1 seeds the fill nearer the centre)
};

// Draws the terminator and fills the lit part; the outline circle of radius
// rho around (x, y) must already be drawn.
void drawMoonPhase(Machine& pc, const DisplayMode& display, const MoonPhaseScene& moon);

}  // namespace orr
