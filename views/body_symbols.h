// One body in a sky picture: planets and the comet as open circles, the Sun
// as a filled disc, the Moon in its phase, Jupiter with its four moons as
// points on its horizontal line.
#pragma once

#include "engine/jupiter_moons.h"
#include "views/view_context.h"

namespace orr {

struct BodyPicture {
    bool moonPhase = true;         // draw the Moon's lit part (else its outline alone)
    double moonPhaseRadius = 1;    // the phase disc's radius, world units
    double moonOffsetUnits = 100;  // world units per hour of a Galilean moon's offset
    double zoom = 1;               // the picture's zoom
};

// Window body number (0 Sun, 3 Moon, 5 Jupiter with the moons given, others
// planets or the comet) at world (x, y) with radius r in horizontal world units.
void drawBody(ViewContext& ctx, int body, double x, double y, double r, const BodyPicture& picture,
              const JupiterMoons& moons);

// One point per Galilean moon at (x + offset x unitsPerHour, y), Jupiter being at (x, y).
void drawJupiterMoonDots(Machine& pc, const JupiterMoons& moons, double x, double y, double unitsPerHour);

}  // namespace orr
