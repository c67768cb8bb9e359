// The Moon's place and phase for one moment (one pass).
#include "engine/moon.h"

#include <cmath>

#include "engine/element_table.h"
#include "engine/evaluate_element.h"
#include "engine/zodiac.h"

namespace orr {

namespace {
struct MeanArguments {
    double l, m, d, f;  // L′, M′, D, F in degrees
};

double longitudeOf(const MeanArguments& a, double sunAnomaly) {
    double sum = a.l + 6.28875 * sinDeg(a.m) + 1.274018 * sinDeg(2 * a.d - a.m) + 0.658309 * sinDeg(2 * a.d) +
                 0.213616 * sinDeg(2 * a.m) - 0.185596 * sinDeg(sunAnomaly) - 0.114336 * sinDeg(2 * a.f);
    return 360 * fracPart(sum / 360);
}

double latitudeOf(const MeanArguments& a) {
    return 5.128189 * sinDeg(a.f) + 0.280606 * sinDeg(a.m + a.f) + 0.277693 * sinDeg(a.m - a.f) +
           0.173238 * sinDeg(2 * a.d - a.f) + 0.055413 * sinDeg(2 * a.d + a.f - a.m) +
           0.046272 * sinDeg(2 * a.d - a.f - a.m);
}

// The phase angle i from the unreduced D; only its cosine is used.
double phaseAngleOf(const MeanArguments& a, double sunAnomaly) {
    return 180 - a.d - 6.289 * sinDeg(a.m) + 2.1 * sinDeg(sunAnomaly) - 1.274 * sinDeg(2 * a.d - a.m) -
           0.658 * sinDeg(2 * a.d) - 0.214 * sinDeg(2 * a.m) - 0.112 * sinDeg(a.d);
}

}  // namespace

void capturePhase(MoonRecord& moon, double elongation, double phaseAngle) {
    lowerIntoRange(elongation, 180, 360);
    raiseIntoRange(elongation, -180, 360);
    moon.phaseElongation = elongation;
    moon.phaseAngle = phaseAngle;
    moon.illuminatedFraction = signOf(elongation) * (1 + std::cos(phaseAngle * degToRad)) / 2;
}

EquatorialPlace computeMoon(int pass, MoonRecord& moon, double julianCenturies, const SunRecord& sun,
                            ErrorLog& log) {
    ElementReader reader(ElementSection::moon);
    moon.name = reader.name();
    MeanArguments a{};
    a.l = evaluateElement(reader.polynomial(), julianCenturies);
    a.m = evaluateElement(reader.polynomial(), julianCenturies);
    a.d = evaluateElement(reader.polynomial(), julianCenturies);
    a.f = evaluateElement(reader.polynomial(), julianCenturies);
    moon.meanLongitude = a.l;
    moon.meanAnomaly = a.m;
    moon.meanElongation = a.d;
    moon.latitudeArgument = a.f;

    moon.longitude = longitudeOf(a, sun.meanAnomaly);
    moon.latitude = latitudeOf(a);
    EquatorialPlace place = equatorialFromEcliptic(moon.longitude, moon.latitude, sun.obliquity, log);
    if (pass == 1) {
        moon.displayLongitude = moon.longitude;
        capturePhase(moon, a.d, phaseAngleOf(a, sun.meanAnomaly));
        storeEquatorial(moon, place);
        moon.constellation = constellationOf(place.rightAscension);
    }
    return place;
}

}  // namespace orr
