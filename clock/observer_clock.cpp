// The observer's date and hour between the clock and local mean time.
#include "clock/observer_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/calendar.h"

namespace orr {

ObserverSettings observerAtLocalMean(ObserverSettings observer, double julianDayLocalMean) {
    const CalendarDate date = dateFromJulianDay(julianDayLocalMean);
    observer.year = date.year;
    observer.month = date.month;
    observer.day = date.day;
    // The part of a day since 0 h of the date, in hours: 0.75 of a day gives 18.
    const double hour = (julianDayLocalMean - julianDayFromDate(date.year, date.month, date.day, 0)) * 24;
    // Julian days are large numbers, so the subtraction leaves a rounding error that could put the
    // hour just outside its range; the clamp takes it back.
    observer.hour = std::clamp(hour, observer_rules::hour.lowest, observer_rules::hour.highest);
    return observer;
}

std::variant<ObserverSettings, std::string> observerFromCivil(const ObserverSettings& civil, const ZoneRules& zone,
                                                              int fold, std::string& note) {
    const double civilDay = julianDayFromDate(civil.year, civil.month, civil.day, civil.hour);
    auto found = universalFromCivil(zone, civilDay, fold);
    // A refusal returns before note is written, so the caller's note then keeps its old text.
    if (const std::string* refusal = std::get_if<std::string>(&found)) return *refusal;
    const CivilInstant& instant = std::get<CivilInstant>(found);
    note = instant.note;
    // The way leads from the clock through UT to local mean time, which runs one hour ahead of UT
    // for each 15 degrees of east longitude. The other settings of civil are carried over.
    return observerAtLocalMean(civil, localMeanFromUniversal(instant.julianDayUT, civil.eastLongitude()));
}

double observerJulianDayUT(const ObserverSettings& observer) {
    return universalFromLocalMean(julianDayFromDate(observer.year, observer.month, observer.day, observer.hour),
                                  observer.eastLongitude());
}

ObserverSettings observerOnClock(const ZoneRules& zone, const ObserverSettings& observer) {
    const double ut = observerJulianDayUT(observer);
    // Out of range, the date and hour stay in local mean time, so a caller cannot take the result
    // for clock time without checking.
    if (!withinClockYears(ut)) return observer;
    return observerAtLocalMean(observer, civilFromUniversal(zone, ut));
}

double eventJulianDayUT(const ObserverSettings& observer, double hours) {
    // floor drops any fraction in the day, so that hours count from 0 h of the date; the
    // observer's own hour plays no part.
    return universalFromLocalMean(julianDayFromDate(observer.year, observer.month, std::floor(observer.day), hours),
                                  observer.eastLongitude());
}

}  // namespace orr
