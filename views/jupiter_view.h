// The Jupiter view's picture: a plan of the Galilean moons' orbits with the
// Earth towards the bottom, and the moons as the Earth sees them along the
// bottom edge.
#pragma once

#include "engine/jupiter_moons.h"
#include "views/view_context.h"

namespace orr {

// The Galilean moons at the moment's julianDay, for this view and for the
// moons beside Jupiter in the sky pictures; an error of the computation goes
// to the error channel.
JupiterMoons galileanMoonsNow(ViewContext& ctx);

// Jupiter, the moons (filled while no step interval is set) and their mean
// orbits in the current window.
void drawJupiterAndMoons(ViewContext& ctx, const JupiterMoons& moons);

// The whole view: radius 1, frame, texts, axes, legends, moons. No beep.
void jupiterFullDraw(ViewContext& ctx);

// After a time step, over the picture: solid axes, Jupiter's figure, moons.
void jupiterStepDraw(ViewContext& ctx);

}  // namespace orr
