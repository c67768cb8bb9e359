// Geocentric data page 1: longitudes, distance, elongation, right ascension
// and declination of the Sun, the Moon and the planets, in decimal form.
#pragma once

#include "engine/body_table.h"
#include "engine/observer_settings.h"
#include "platform/machine.h"

namespace orr {

void drawGeocentricPage1(Machine& pc, const BodyTable& bodies, const ObserverSettings& observer);

}  // namespace orr
