// How the data pages' table is filled from the sky's bodies: the hour,
// minute, degree and arcminute parts are derived here, from the pieces of
// engine/display_parts.h, and the parts of the table a run's scope did not
// compute keep what an earlier moment left there.
#pragma once

#include "engine/body_table.h"
#include "engine/moment.h"

namespace orr {

// α and δ with their hour/minute and degree/arcminute parts.
void writeEquatorial(SkyPlace& place, const EquatorialPlace& equatorial);

// q, the flag and the three times with their hour and minute parts.
void writeEvents(SkyPlace& place, const DayEvents& events);

// The parts of the table that `scope` computes, from the sky's bodies: the
// Sun, the rows and the Earth's orbit for every scope but timeBaseOnly; the
// rows' constellations and the Moon for the complete one.
void fillBodyTable(BodyTable& table, const SkyBodies& bodies, CalculationScope scope);

}  // namespace orr
