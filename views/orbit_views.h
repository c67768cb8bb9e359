// The solar-system view and the Jupiter view: one screen with two pictures,
// one key loop and one table; OrbitViewState::picture tells which is shown.
#pragma once

#include "views/view_context.h"

namespace orr {

// F5 (and F4 from geocentric page 2): text screen, radius 2, the solar
// system's picture, interval reset, full draw, planet plot, beep.
void enterSolarView(ViewContext& ctx);

// F7: the Jupiter picture, radius 1, interval kept, full draw; no beep.
void enterJupiterView(ViewContext& ctx);

// F9 in either view: the current view drawn again for the current moment.
void redrawOrbitView(ViewContext& ctx);

// The shared key loop: clears pendingKey, handles I, O, H, T, F, R, C and
// returns the function key (1-10) that ends it.
int orbitViewKeyLoop(ViewContext& ctx);

}  // namespace orr
