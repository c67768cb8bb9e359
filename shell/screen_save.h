// The graphics screen saved to QXSCREEN.PIC while a help page covers it, and
// put back afterwards with the view's frame and world window.
#pragma once

#include <string_view>

#include "platform/machine.h"
#include "views/view_context.h"

namespace orr {

inline constexpr std::string_view pictureFileName = "QXSCREEN.PIC";

// Writes the picture file, then the text screen, cleared, without the legend.
void saveGraphicsScreen(Machine& pc);

// Back to the solar or Jupiter view (world window ±100·radius).
void restoreSolarScreen(ViewContext& ctx);

// Back to the sky window (world window ±100·zoom).
void restoreSkyScreen(ViewContext& ctx);

// Back to the star map, in a world window of ±100 times the map's zoom (not
// the ±100 it plots in; the next plot sets that again).
void restoreStarMapScreen(ViewContext& ctx);

}  // namespace orr
