// The Jupiter view's picture: a plan of the Galilean moons' orbits with the
// Earth towards the bottom, and the moons as the Earth sees them along the
// bottom edge.
#pragma once

#include "views/view_context.h"

namespace orr {

// Computes the moons for julianDay into ViewState::jupiterMoons (an error of
// the computation goes to the error channel) and, unless computeOnly is set,
// draws Jupiter, the moons and their mean orbits in the current window.
void computeAndDrawJupiterMoons(ViewContext& ctx);

// The whole view: radius 1, frame, texts, axes, legends, moons. No beep.
void jupiterFullDraw(ViewContext& ctx);

// After a time step, over the picture: solid axes, Jupiter's figure, moons.
void jupiterStepDraw(ViewContext& ctx);

}  // namespace orr
