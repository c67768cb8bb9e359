// Sidereal time, meridian declinations and horizontal coordinates.
#include "engine/sidereal_time.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"

namespace orr {

namespace {
// Into 0 <= value < 24 by whole days, exact for every finite value; a value
// that is no number of hours at all (NaN, infinite) counts as 0.
double reduceHours(double hours) {
    if (!std::isfinite(hours)) return 0;
    double rest = std::fmod(hours, 24.0);
    if (rest < 0) rest += 24;
    return rest >= 24 ? 0.0 : rest;
}
}  // namespace

double siderealTime(double year, double month, double day, double hour, double eastLongitude) {
    const double t0 = julianCenturiesOf(julianDayFromDate(year, month, day, 0));
    const double universal = hour - eastLongitude / 15;
    double s = 6.6460656 + 2400.051262 * t0 + 0.00002581 * t0 * t0 + 1.002737908 * universal + eastLongitude / 15;
    if (!std::isfinite(s)) {
        // An hour or a year too large for the sum: every term is taken modulo
        // a day first, which is the same time of day.
        s = reduceHours(6.6460656) + reduceHours(2400.051262 * t0) + reduceHours(0.00002581 * t0 * t0) +
            reduceHours(universal) + reduceHours(0.002737908 * universal) + reduceHours(eastLongitude / 15);
    }
    return reduceHours(s);
}

double meridianDeclination(double wholeHours) {
    double hours = std::floor(reduceHours(wholeHours));
    if (!(hours >= 0 && hours < 24)) hours = 0;  // NaN and infinities
    return meridianDeclinationTable[static_cast<std::size_t>(hours)];
}

HorizontalPlace horizontalCoordinates(double raHours, double decDegrees, double localSiderealTime,
                                      double latitude) {
    const double t = (localSiderealTime - raHours) * 15 * degToRad;
    const double phi = latitude * degToRad, delta = decDegrees * degToRad;
    const double n = std::sin(t);
    const double d = std::cos(t) * std::sin(phi) - std::tan(delta) * std::cos(phi);
    HorizontalPlace place;
    if (!(n == 0 && d == 0)) place.azimuth = std::atan2(n, d) * radToDeg;
    if (place.azimuth <= -180) place.azimuth += 360;
    place.azimuth += 0.0;  // no −0
    double x = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(t);
    x = std::clamp(x, -1.0, 1.0);
    ErrorLog unused;  // x is limited to −1 … 1 first, so nothing is reported
    place.height = asinDeg(x, unused);
    return place;
}

}  // namespace orr
