// Geocentric data page 2: right ascension in hours and minutes, the zodiac
// constellation, declination in degrees and minutes, rise, transit and set.
#pragma once

#include "engine/body_table.h"
#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

void drawGeocentricPage2(Machine& pc, const BodyTable& bodies, const ObserverSettings& observer);

}  // namespace orr
