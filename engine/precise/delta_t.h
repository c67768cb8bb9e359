// Terrestrial Time minus Universal Time: the polynomial model of Espenak and
// Meeus (Five Millennium Canon of Solar Eclipses, 2006), -1999 to 3000 with
// the parabola of Morrison and Stephenson outside.
#pragma once

namespace orr::precise {

// ΔT in seconds for a decimal year (2000.0 is the start of the year 2000).
double deltaTSeconds(double decimalYear);

// The decimal year of a Julian Day, close enough for ΔT (a day is 0.003 years).
double decimalYearOf(double julianDay);

}  // namespace orr::precise
