// The Moon from a short lunar theory (the six largest periodic terms in
// longitude and latitude, Meeus, Astronomical Formulae for Calculators,
// ch. 30, abridged), its phase, and its rise, transit and set by four passes.
#pragma once

#include "engine/angles.h"
#include "engine/body_table.h"
#include "engine/geocentric.h"

namespace orr {

// One evaluation for T (Julian centuries), with the Sun's mean anomaly M☉ and
// the obliquity ε (degrees) of the selected moment. Fills the name, the four
// mean arguments, longitude and latitude (degrees) of the pass; pass 1 also
// captures the phase, α, δ and the constellation. Gives α (hours) and δ.
EquatorialPlace computeMoon(int pass, MoonRecord& moon, double julianCenturies, const SunRecord& sun, ErrorLog& log);

// The phase of the selected moment from the mean elongation D and the phase
// angle i (degrees): D brought into −180 <= D < 180 as phaseElongation, i as
// phaseAngle, and the illuminated fraction sgn(D)·(1 + cos i)/2, positive
// while waxing, negative while waning.
void capturePhase(MoonRecord& moon, double meanElongation, double phaseAngle);

// The Moon's four passes: the selected moment, then the estimated moments of
// rising, transit and setting, each refining its own time with the Moon's
// place then and the one θ0 of the selected moment. T (Julian centuries) is
// the selected moment's; the passes move their own copy of it.
void computeMoonWithRiseSet(MoonRecord& moon, double julianCenturies, const SunRecord& sun, double latitude,
                            ErrorLog& log);

}  // namespace orr
