// Sidereal time: at midnight for rising and setting, local mean sidereal
// time, the field centre on the meridian for the star map, and the azimuth
// and height of a place in the sky.
#pragma once

#include <array>

namespace orr {

// Sidereal time at midnight θ0 in hours, brought into 0 <= θ0 < 24, for T
// the Julian centuries of the selected moment: the form the Sun's and the
// planets' events use, and the Moon's.
double siderealTimeAtMidnight(double julianCenturies);
double moonSiderealTimeAtMidnight(double julianCenturies);

// Local sidereal time in hours, 0 <= value < 24, for a date, a local mean
// hour and an east longitude in degrees: the mean sidereal time at 0 h
// universal time (Newcomb, T in Julian centuries from 1900 January 0.5)
// advanced by the universal time in sidereal hours (Meeus, Astronomical
// Formulae for Calculators, ch. 7).
double siderealTime(double year, double month, double day, double hour, double eastLongitude);

// The ecliptic's declination on the meridian in 5° steps for each whole hour
// of right ascension, 0 to 23.
inline constexpr std::array<double, 24> meridianDeclinationTable = {
    0, 5, 10, 15, 20, 25, 25, 25, 20, 15, 10, 5, 0, -5, -10, -15, -20, -25, -25, -25, -20, -15, -10, -5,
};

// The field-centre declination (degrees) for whole hours of sidereal time;
// any value is first brought into 0 … 23 by whole days (NaN gives hour 0).
double meridianDeclination(double wholeHours);

struct HorizontalPlace {
    double azimuth = 0;  // degrees, −180 < value <= 180, 0 south, positive towards the west
    double height = 0;   // degrees above the horizon, −90 … 90
};

// Azimuth and height of α (hours), δ (degrees) at a local sidereal time
// (hours) and latitude (degrees), from the hour angle by the standard
// spherical triangle (Meeus, Astronomical Formulae for Calculators, ch. 8).
HorizontalPlace horizontalCoordinates(double raHours, double decDegrees, double localSiderealTime,
                                      double latitude);

}  // namespace orr
