// The moment moved by one time step: the instant by the step, the hour of day by
// the same step in hours, and the calendar date read back from both.
#pragma once

#include "engine/observer_settings.h"
#include "engine/time_base.h"

namespace orr {

// Moves the moment by shiftDays (signed, fractions allowed): the instant by
// the whole shift, the hour by shiftDays·24 into 0 to 24, and year, month, day to
// the date whose midnight plus that hour is the instant's new local mean time.
void advanceMoment(Instant& instant, ObserverSettings& observer, double shiftDays);

}  // namespace orr
