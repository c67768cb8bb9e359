// Text around the sky pictures, written only where it changes: on a graphics
// screen every character printed is drawn pixel by pixel, and a redraw after
// a time step rewrites mostly the same labels.
#pragma once

#include <span>
#include <string_view>

#include "platform/machine.h"

namespace orr {

// Prints the text at (row, column) unless the cells there already hold it as
// the graphics screen prints it. The labels lie outside the view rectangle,
// to which all drawing is clipped, so cells that hold the text still show it.
void printChanged(Machine& pc, int row, int column, std::string_view cp437);

// One line of a view's key legend at the legend column.
struct LegendLine {
    int row;
    std::string_view text;
};

void writeLegendLines(Machine& pc, int column, std::span<const LegendLine> lines);

}  // namespace orr
