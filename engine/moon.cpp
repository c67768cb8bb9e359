// The Moon's place and phase for one moment (one pass).
#include "engine/moon.h"

#include <cmath>

#include "engine/element_table.h"
#include "engine/evaluate_element.h"
#include "engine/geocentric.h"

namespace orr {

namespace {
// The arguments enter the sines with whole-number factors, so unreduced degrees do no harm and the
// sum alone is reduced.
double longitudeOf(const LunarArguments& a, double sunAnomaly) {
    double sum = a.l + 6.28875 * sinDeg(a.m) + 1.274018 * sinDeg(2 * a.d - a.m) + 0.658309 * sinDeg(2 * a.d) +
                 0.213616 * sinDeg(2 * a.m) - 0.185596 * sinDeg(sunAnomaly) - 0.114336 * sinDeg(2 * a.f);
    return 360 * fracPart(sum / 360);
}

// The amplitudes add up to 5.96°, so the result needs no reduction and stays far from the poles,
// where tan β in equatorialFromEcliptic would grow without bound.
double latitudeOf(const LunarArguments& a) {
    return 5.128189 * sinDeg(a.f) + 0.280606 * sinDeg(a.m + a.f) + 0.277693 * sinDeg(a.m - a.f) +
           0.173238 * sinDeg(2 * a.d - a.f) + 0.055413 * sinDeg(2 * a.d + a.f - a.m) +
           0.046272 * sinDeg(2 * a.d - a.f - a.m);
}

// The phase angle i from the unreduced D; only its cosine is used.
double phaseAngleOf(const LunarArguments& a, double sunAnomaly) {
    return 180 - a.d - 6.289 * sinDeg(a.m) + 2.1 * sinDeg(sunAnomaly) - 1.274 * sinDeg(2 * a.d - a.m) -
           0.658 * sinDeg(2 * a.d) - 0.214 * sinDeg(2 * a.m) - 0.112 * sinDeg(a.d);
}

}  // namespace

// The sign follows the mean D, not the phase angle: D = 270 becomes −90 and gives a waning,
// negative fraction. D = 180 becomes −180, so that full Moon counts as −1, and D = 0 gives 0.
MoonPhase phaseOf(double meanElongation, double phaseAngle) {
    double elongation = meanElongation;
    lowerIntoRange(elongation, 180, 360);
    raiseIntoRange(elongation, -180, 360);
    MoonPhase phase;
    phase.elongation = elongation;
    phase.phaseAngle = phaseAngle;
    phase.illuminatedFraction = signOf(elongation) * (1 + std::cos(phaseAngle * degToRad)) / 2;
    return phase;
}

// Both values come from the place's own D; `sun` must belong to the same moment.
MoonPhase phaseOf(const LunarPlace& place, const SolarOrbit& sun) {
    return phaseOf(place.mean.d, phaseAngleOf(place.mean, sun.meanAnomaly));
}

LunarPlace computeMoon(double julianCenturies, const SolarOrbit& sun, ErrorLog& log) {
    const MoonElements& elements = moonElements;
    LunarPlace place;
    // A reference into the result, so the arguments filled in below stay available to phaseOf. The
    // Sun's values are not advanced with T; a day's shift alters its longitude term by about
    // 0.003° at most.
    LunarArguments& a = place.mean;
    a.l = evaluateElement(elements.meanLongitude, julianCenturies);
    a.m = evaluateElement(elements.meanAnomaly, julianCenturies);
    a.d = evaluateElement(elements.meanElongation, julianCenturies);
    a.f = evaluateElement(elements.latitudeArgument, julianCenturies);
    place.longitude = longitudeOf(a, sun.meanAnomaly);
    place.latitude = latitudeOf(a);
    place.equatorial = equatorialFromEcliptic(place.longitude, place.latitude, sun.obliquity, log);
    return place;
}

}  // namespace orr
