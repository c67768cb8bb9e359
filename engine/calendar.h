// Calendar date and hour to Julian Day and back: the Gregorian calendar from
// 1582 October 15, the Julian calendar before it.
#pragma once

namespace orr {

// A calendar date; whole numbers kept as doubles so that no date, however
// far off, is forced into an integer.
struct CalendarDate {
    double year = 0, month = 0, day = 0;
};

inline constexpr double julianDay1900 = 2415020;  // 1900 January 0.5
inline constexpr double daysPerCentury = 36525;

// Julian Day of a date (the day may carry a fraction) and an hour in decimal
// hours. The classic algorithm of Meeus, Astronomical Formulae for
// Calculators, ch. 3, with ⌊365.25·y⌋ so that years before 1 convert back.
double julianDayFromDate(double year, double month, double day, double hour);

// The calendar date (whole year, month and day, the fraction of the day
// dropped) of a Julian Day; Meeus's inverse algorithm. Before Julian Day 0 it
// runs on in the Julian calendar.
CalendarDate dateFromJulianDay(double julianDay);

// T, Julian centuries since 1900 January 0.5.
inline double julianCenturiesOf(double julianDay) { return (julianDay - julianDay1900) / daysPerCentury; }

}  // namespace orr
