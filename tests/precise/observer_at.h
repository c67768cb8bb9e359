// An observer's date, hour and place as the precise tests give them: the
// longitude signed east, as the tables of cases write it.
#pragma once

#include <cmath>

#include "engine/observer_settings.h"

namespace orr {

inline ObserverSettings observerAt(double year, double month, double day, double hour, double latitude, double eastLongitude) {
    ObserverSettings o;
    o.year = year, o.month = month, o.day = day, o.hour = hour;
    o.latitude = latitude;
    o.longitude = std::fabs(eastLongitude);
    o.hemisphereSign = eastLongitude < 0 ? -1 : 1;
    return o;
}

}  // namespace orr
