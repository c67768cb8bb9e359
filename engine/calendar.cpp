// Julian Day from a calendar date and back (Meeus, Astronomical Formulae for
// Calculators, ch. 3).
#include "engine/calendar.h"

#include <cmath>

namespace orr {

namespace {
// The month term uses the single-precision 30.6, a hair above 30.6, so that
// 30.6·5, 30.6·10 and 30.6·15 stay at 153, 306 and 459 and never fall one short.
constexpr double monthFactor = static_cast<double>(30.6f);
constexpr double gregorianStart = 1582.1015;  // y + m/100 + day/10000 of 1582 October 15
constexpr double gregorianDayNumber = 2299161;
}  // namespace

double julianDayFromDate(double year, double month, double day, double hour) {
    double y = month > 2 ? year : year - 1;
    double m = month > 2 ? month : month + 12;
    double a = std::trunc(y / 100);
    double b = 2 - a + std::trunc(a / 4);
    if (m / 100 + y + day / 10000 < gregorianStart) b = 0;
    double monthTerm = std::trunc(m * monthFactor + monthFactor);
    return std::floor(365.25 * y) + monthTerm + 1720994.5 + b + day + hour / 24;
}

// Every intermediate is positive from Julian Day 0 on, where floor and the
// classic truncation agree; floor keeps the Julian calendar going before it.
CalendarDate dateFromJulianDay(double julianDay) {
    double z = std::floor(julianDay + 0.5);
    double f = julianDay + 0.5 - z;
    double a = z;
    if (z >= gregorianDayNumber) {
        double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + 1 + alpha - std::floor(alpha / 4);
    }
    double b1 = a + 1524;
    double c1 = std::floor((b1 - 122.1) / 365.25);
    double d1 = std::floor(365.25 * c1);
    double e1 = std::floor((b1 - d1) / 30.6001);
    CalendarDate date;
    date.day = std::floor(b1 - d1 - std::floor(30.6001 * e1) + f);
    date.month = e1 < 13.5 ? e1 - 1 : e1 - 13;
    date.year = date.month > 2.5 ? c1 - 4716 : c1 - 4715;
    return date;
}

}  // namespace orr
