// The heliocentric data page: the six orbital elements of the nine planets
// and Halley's comet. It draws only; the key loop is the shell's.
#pragma once

#include "engine/body_table.h"
#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

// Draws the page for the values in the table; stores "EARTH" as the name of
// body 3, which the element data leaves without one.
void drawHeliocentricPage(Machine& pc, BodyTable& bodies, const ObserverSettings& observer);

}  // namespace orr
