// The frame every graphic view draws in: the view rectangle of the display
// mode (column 1, row viewTop rounded, to viewRight, viewBottom; interior
// colour 0, border colour 1) and a world window of ±100·zoom, y upwards.
#pragma once

#include "engine/body_table.h"
#include "views/display_mode.h"
#include "platform/machine.h"

namespace orr {

void openViewRect(Machine& pc, const DisplayMode& display);
void setWorldWindow100(Machine& pc, double zoom);

// Row 2 at the right: which theory a precise run used; nothing for the
// faithful program.
void writeTheoryMark(Machine& pc, const TheoryMark& mark);

}  // namespace orr
