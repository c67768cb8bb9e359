// The Moon from a short lunar theory (the six largest periodic terms in
// longitude and latitude, Meeus, Astronomical Formulae for Calculators,
// ch. 30, abridged), its phase, and its rise, transit and set by four passes.
#pragma once

#include "engine/angles.h"
#include "engine/places.h"
#include "engine/sun.h"

namespace orr {

struct LunarArguments {
    double l = 0, m = 0, d = 0, f = 0;  // L′, M′, D, F in degrees
};

// The Moon for one moment (one pass).
struct LunarPlace {
    LunarArguments mean;
    double longitude = 0, latitude = 0;  // degrees, ecliptic of date
    EquatorialPlace equatorial;
};

struct MoonPhase {
    double elongation = 0;           // D brought into −180 <= D < 180
    double phaseAngle = 0;           // i, degrees
    double illuminatedFraction = 0;  // signed: + waxing, − waning
};

// One evaluation for T (Julian centuries), with the Sun's mean anomaly M☉ and
// the obliquity ε of the selected moment.
LunarPlace computeMoon(double julianCenturies, const SolarOrbit& sun, ErrorLog& log);

// The phase from the mean elongation D and the phase angle i (degrees):
// D brought into −180 <= D < 180, and the illuminated fraction
// sgn(D)·(1 + cos i)/2, positive while waxing, negative while waning.
MoonPhase phaseOf(double meanElongation, double phaseAngle);

// The phase of a place, its phase angle from its unreduced D.
MoonPhase phaseOf(const LunarPlace& place, const SolarOrbit& sun);

// The Moon's day: its place and phase at the selected moment, the place of
// the last of the four passes, and its events.
struct LunarDay {
    LunarPlace selected;
    MoonPhase phase;
    LunarPlace lastPass;
    DayEvents events;
};

// The Moon's four passes: the selected moment, then the estimated moments of
// rising, transit and setting, each refining its own time with the Moon's
// place then and the one θ0 of the selected moment. T (Julian centuries) is
// the selected moment's; the passes move their own copy of it. The flag and
// q are those of the setting pass.
LunarDay computeMoonDay(double julianCenturies, const SolarOrbit& sun, double latitude, ErrorLog& log);

}  // namespace orr
