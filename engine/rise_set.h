// Times of rising, transit and setting by the semi-diurnal arc: the hour
// angle at which a body's centre reaches the horizon altitude h0, from its
// declination and the latitude (Meeus, Astronomical Formulae, ch. 15).
// Clock hours from midnight, local mean time; the longitude does not enter.
#pragma once

#include <array>

#include "engine/angles.h"
#include "engine/places.h"

namespace orr {

inline constexpr double sunHorizonSine = -0.01454;  // sin h0, h0 = −50′
inline constexpr double moonHorizonSine = 0.00218;  // sin h0, h0 = +7.5′
inline constexpr std::array<double, 3> eventMultipliers = {-1, 0, 1};  // rising, transit, setting

// q = (sin h0 − sin φ·sin δ) / (cos δ·cos φ) for a horizon altitude h0 (Sun, Moon).
double horizonCosine(double horizonSine, double declination, double latitude);
// q = −tan φ·tan δ for the planets and the comet (h0 = 0).
double planetHorizonCosine(double declination, double latitude);
// The flag and H in hours of a horizon cosine.
HorizonCrossing horizonCrossing(double q, ErrorLog& log);

// α − θ0 + multiplier·H in hours, raised into 0 or more by whole days.
double eventTime(double raHours, double theta0, double multiplier, double arcHours);

// Rising, transit and setting of a row (h0 = 0) and of the Sun, in one step
// from the place at the selected moment; θ0 from siderealTimeAtMidnight.
DayEvents rowEvents(const EquatorialPlace& place, double latitude, double theta0, ErrorLog& log);
DayEvents sunEvents(const EquatorialPlace& place, double latitude, double theta0, ErrorLog& log);

}  // namespace orr
