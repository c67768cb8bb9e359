// The derived parts of the BodyTable's places and times.
#include "engine/body_table_writer.h"

#include <cmath>

#include "engine/angles.h"

namespace orr {

// Splits places and event times into the whole-number parts kept beside them. Each part is cut
// towards zero, never rounded, so a right ascension of 5.75 gives hour 5 and minute 45. Both
// functions overwrite only their own fields of the place, which leaves the constellation to the
// caller.
void writeEquatorial(SkyPlace& place, const EquatorialPlace& equatorial) {
    place.rightAscension = equatorial.rightAscension;
    place.raHour = std::trunc(equatorial.rightAscension);
    place.raMinute = minutePart(equatorial.rightAscension);
    place.declination = equatorial.declination;
    place.decDegree = std::trunc(equatorial.declination);
    // The degree part carries the sign, so −12.5 becomes −12 and 30.
    place.decMinute = std::fabs(minutePart(equatorial.declination));
}

void writeEvents(SkyPlace& place, const DayEvents& events) {
    place.horizonCosine = events.crossing.horizonCosine;
    place.riseFlag = events.crossing.flag;
    place.riseTime = events.rise;
    place.transitTime = events.transit;
    place.setTime = events.set;
    place.riseHour = std::trunc(events.rise);
    place.riseMinute = minutePart(events.rise);
    place.transitHour = std::trunc(events.transit);
    place.transitMinute = minutePart(events.transit);
    place.setHour = std::trunc(events.set);
    place.setMinute = minutePart(events.set);
}

}  // namespace orr
