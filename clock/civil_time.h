// Civil times of a clock (Universal Time or an IANA zone) and the Universal
// Time they name, in Julian days: a civil Julian day is the clock's own date
// and hour reckoned as a Julian day (the program's calendar, Julian before
// 1582 October 15), so the date entry's numbers go in as they are typed.
#pragma once

#include <string>
#include <variant>

#include "clock/zone_rules.h"

namespace orr {

// The years the clocks reach (seconds from 1970 stay well inside 64 bits).
inline constexpr double firstClockYear = -29000, lastClockYear = 33000;

// True when the Julian day lies inside those years.
bool withinClockYears(double julianDay);

// An instant found for a civil time; `note` says which of a repeated hour's
// two instants it is (empty for a time that occurs once).
struct CivilInstant {
    double julianDayUT = 0;
    std::string note;
};

// The instant of the civil time; `fold` 1 takes the first of a repeated
// time, 2 the second. A skipped time (or one beyond the clock's years) is
// refused with a line naming the gap.
std::variant<CivilInstant, std::string> universalFromCivil(const ZoneRules& zone, double julianDayCivil, int fold);

// The civil Julian day the clock shows at the instant.
double civilFromUniversal(const ZoneRules& zone, double julianDayUT);

// The offset of the clock at the instant, in hours east of UT.
double utcOffsetHours(const ZoneRules& zone, double julianDayUT);

// ISO 8601 with the offset, to the nearest second: "2024-03-20T06:08:12+01:00".
// The year has four digits at least, a sign before a negative one.
std::string civilTimeText(const ZoneRules& zone, double julianDayUT);

}  // namespace orr
