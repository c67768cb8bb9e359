// Terrestrial Time minus Universal Time: the polynomial model of Espenak and
// Meeus (Five Millennium Canon of Solar Eclipses, 2006), -1999 to 3000 with
// the parabola of Morrison and Stephenson outside.
#pragma once

namespace orr {

// ΔT in seconds for a decimal year (2000.0 is the start of the year 2000).
double deltaTSeconds(double decimalYear);

// The decimal year of a Julian Day, close enough for ΔT (a day is 0.003 years).
double decimalYearOf(double julianDay);

inline constexpr double secondsPerDay = 86400;

// TT − UT in days at a Universal Time Julian Day: the one ΔT of the program.
inline double deltaTDays(double julianDayUT) { return deltaTSeconds(decimalYearOf(julianDayUT)) / secondsPerDay; }

}  // namespace orr
