// Advancing the selected instant by a time step, keeping the date line and
// the instant in agreement: the one way a view moves the moment.
#include "views/step_moment.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"

namespace orr {

void advanceMoment(Instant& instant, ObserverSettings& observer, double shiftDays) {
    const double eastLongitude = observer.eastLongitude();
    const double julianDay = instant.julianDayLocalMean(eastLongitude) + shiftDays;
    instant = Instant::fromLocalMeanTime(julianDay, eastLongitude);
    observer.hour = hourOfDay(observer.hour + shiftDays * hoursPerDay);
    // Civil days begin at Julian Day N + 0.5. The midnight in front of the new
    // hour is found by rounding, so a rounding error in the last bit of the
    // hour never shows the day before or after.
    double midnight = std::round(julianDay - observer.hour / hoursPerDay - 0.5) + 0.5;
    CalendarDate date = dateFromJulianDay(midnight);
    observer.year = date.year;
    observer.month = date.month;
    observer.day = std::floor(date.day);
}

}  // namespace orr
