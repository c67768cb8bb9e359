// How a theory writes a place and the day's events into the BodyTable: the
// hour, minute, degree and arcminute parts are derived here and nowhere else.
#pragma once

#include "engine/places.h"

namespace orr {

// α and δ with their hour/minute and degree/arcminute parts.
void writeEquatorial(SkyPlace& place, const EquatorialPlace& equatorial);

// q, the flag and the three times with their hour and minute parts.
void writeEvents(SkyPlace& place, const DayEvents& events);

}  // namespace orr
