// The parts of the screen that the solar-system view and the Jupiter view
// share: the graphics screen with its frame, and the key legend.
#pragma once

#include <span>
#include <string_view>

#include "views/view_context.h"

namespace orr {

// The graphics mode of the display mode (which clears the whole screen), the
// function-key line and the view rectangle.
void openOrbitScreen(ViewContext& ctx);

// The key legend at column 54 to 80, rows 3 to 15, with the step interval.
void writeOrbitKeyLegend(ViewContext& ctx);

// Lines of text written one below the other, every second row, at a column.
void printRows(Machine& pc, int firstRow, int rowStep, int column, std::span<const std::string_view> lines);

}  // namespace orr
