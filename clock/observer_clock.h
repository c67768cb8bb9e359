// The observer's moment between the user's clock and the program's own local
// mean time: the date and hour typed on a clock turned into the observer's
// local mean date and hour, and an instant of the program back into the
// clock's civil time.
#pragma once

#include <string>
#include <variant>

#include "clock/civil_time.h"
#include "engine/observer_settings.h"

namespace orr {

// Universal Time of a local mean Julian day and back (UT = local − eastLongitude/360 days).
inline double universalFromLocalMean(double julianDayLocalMean, double eastLongitudeDegrees) {
    return julianDayLocalMean - eastLongitudeDegrees / 360;
}
inline double localMeanFromUniversal(double julianDayUT, double eastLongitudeDegrees) {
    return julianDayUT + eastLongitudeDegrees / 360;
}

// The observer whose year, month, day and hour are those of the local mean
// Julian day (the hour kept within 0 to 24).
ObserverSettings observerAtLocalMean(ObserverSettings observer, double julianDayLocalMean);

// `civil` holds a date and hour of the zone's clock: the same observer with
// the local mean date and hour of that moment, or the refusal of a time that
// does not exist. `note` receives what a repeated hour's choice was.
std::variant<ObserverSettings, std::string> observerFromCivil(const ObserverSettings& civil, const ZoneRules& zone,
                                                              int fold, std::string& note);

// The observer with the date and hour its moment shows on the zone's clock
// (unchanged beyond the clock's years).
ObserverSettings observerOnClock(const ZoneRules& zone, const ObserverSettings& observer);

// The instant of the observer's own date and hour, in UT.
double observerJulianDayUT(const ObserverSettings& observer);

// The UT instant of an event at `hours` of local mean time after 0 h of the
// observer's date (rising, transit, setting).
double eventJulianDayUT(const ObserverSettings& observer, double hours);

}  // namespace orr
