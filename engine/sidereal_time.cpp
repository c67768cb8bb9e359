// Sidereal time, meridian declinations and horizontal coordinates.
#include "engine/sidereal_time.h"

#include <algorithm>
#include <cmath>

#include "engine/angles.h"
#include "engine/calendar.h"

namespace orr {

namespace {
// These three constants of the sidereal time at midnight were single-precision values.
constexpr double siderealRate = static_cast<double>(100.0028f);
constexpr double siderealStart = static_cast<double>(0.277f);
constexpr double moonSiderealSquare = static_cast<double>(0.000001075f);
constexpr double moonSiderealRate = 100.0021359;
constexpr double moonSiderealStart = 0.276919398;

// 24·fracPart(turns) raised into 0 <= value < 24 (a NaN stays NaN).
double midnightHours(double turns) {
    double hours = hoursPerDay * fracPart(turns);
    raiseIntoRange(hours, 0, hoursPerDay);
    return hours;
}
}  // namespace

double siderealTimeAtMidnight(double julianCenturies) {
    return midnightHours(siderealRate * julianCenturies + siderealStart);
}

double moonSiderealTimeAtMidnight(double julianCenturies) {
    const double t = julianCenturies;
    return midnightHours(moonSiderealStart + moonSiderealRate * t + moonSiderealSquare * t * t);
}

double siderealTime(double year, double month, double day, double hour, double eastLongitude) {
    const double t0 = julianCenturiesOf(julianDayFromDate(year, month, day, 0));
    const double universal = hour - eastLongitude / 15;
    double s = 6.6460656 + 2400.051262 * t0 + 0.00002581 * t0 * t0 + 1.002737908 * universal + eastLongitude / 15;
    if (!std::isfinite(s)) {
        // An hour or a year too large for the sum: every term is taken modulo
        // a day first, which is the same time of day.
        s = hourOfDay(6.6460656) + hourOfDay(2400.051262 * t0) + hourOfDay(0.00002581 * t0 * t0) +
            hourOfDay(universal) + hourOfDay(0.002737908 * universal) + hourOfDay(eastLongitude / 15);
    }
    return hourOfDay(s);
}

double meridianDeclination(double wholeHours) {
    double hours = std::floor(hourOfDay(wholeHours));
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
