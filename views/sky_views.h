// The sky window (F6) and the star map (F8) with their key loops.
#pragma once

#include "views/view_context.h"

namespace orr {

// F6 from any screen, and F4, F6, F9 in the sky window: zoom 1, interval
// reset, setUpSkyWindow, drawSkyWindow.
void enterSkyWindow(ViewContext& ctx);

// The sky window's key loop; returns the function key (1-10) that ends it.
int skyWindowKeyLoop(ViewContext& ctx);

// F8 everywhere but the sky window, and F8, F9 on the star map.
void enterStarMap(ViewContext& ctx);

// F8 in the sky window: the stars of the sky window's field.
void starBackground(ViewContext& ctx);

// The star map's key loop; returns the function key (1-10) that ends it.
int starMapKeyLoop(ViewContext& ctx);

}  // namespace orr
