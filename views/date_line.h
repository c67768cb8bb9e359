// The date line of the graphic views: year, month, day and hour at row 1,
// column 62 with the template "#### ## ## ##.##".
#pragma once

#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

void writeDateLine(Machine& pc, const ObserverSettings& observer);

}  // namespace orr
