// The sky window's arithmetic: pole fold, centring grid and projection.
#include "views/sky_window_geometry.h"

#include <cmath>

#include "engine/angles.h"

namespace orr {

namespace {

constexpr double fullTurnDegrees = 360;
constexpr double foldLimit = 270;  // a single fold brings anything up to here back into ±90

// A declination more than a fold away from the equator is first turned by
// whole circles (which cross both poles and so leave the right ascension as
// it is), so that one fold over each pole always suffices.
void turnByWholeCircles(double& dec) {
    if (std::isfinite(dec) && std::fabs(dec) > foldLimit)
        dec = std::remainder(dec, fullTurnDegrees);
}

void foldCentre(SkyFrame& sky, double pole) {
    sky.centreDec = 2 * pole - sky.centreDec;
    sky.centreRa += 12;
    sky.leftRa = sky.rightRa + 12;
    sky.rightRa = 2 * sky.centreRa - sky.leftRa;
}

}  // namespace

void poleFold(SkyFrame& sky) {
    turnByWholeCircles(sky.topDec);
    turnByWholeCircles(sky.centreDec);
    turnByWholeCircles(sky.bottomDec);
    // Each fold takes a value past one pole to below it, so one of each suffices.
    if (sky.topDec > 90) sky.topDec = 180 - sky.topDec;
    if (sky.centreDec > 90) foldCentre(sky, 90);
    if (sky.bottomDec > 90) sky.bottomDec = 180 - sky.bottomDec;
    if (sky.topDec < -90) sky.topDec = -180 - sky.topDec;
    if (sky.centreDec < -90) foldCentre(sky, -90);
    if (sky.bottomDec < -90) sky.bottomDec = -180 - sky.bottomDec;
    sky.leftRa = wrapHours(sky.leftRa);
    sky.centreRa = wrapHours(sky.centreRa);
    sky.rightRa = wrapHours(sky.rightRa);
}

double wrapHours(double hours) {
    lowerIntoRange(hours, hoursPerDay, hoursPerDay);
    raiseIntoRange(hours, 0, hoursPerDay);
    return hours >= hoursPerDay ? 0 : hours;  // -1e-17 + 24 rounds up to 24
}

double nearestEven(double x) {
    if (!std::isfinite(x)) return x;
    const double down = std::floor(x);
    const double rest = x - down;
    if (rest < 0.5) return down;
    if (rest > 0.5) return down + 1;
    return std::fmod(down, 2) == 0 ? down : down + 1;
}

SkyCentre centreOnBody(double zoom, double raHours, double decDegrees) {
    // Grid of the centre: hours per step of right ascension, degrees per step of declination.
    double raStep = 1, decStep = 10;
    if (zoom == 0.25) {
        raStep = 0.5;
        decStep = 5;
    } else if (zoom == 0.125) {
        raStep = 0.25;
        decStep = 2.5;
    }
    SkyCentre centre{nearestEven(raHours / raStep) * raStep, decStep * nearestEven(decDegrees / decStep)};
    // The grid point 24 h would fold to 0 h, a day away from the body: the
    // grid point below it keeps the labels on the grid while it still holds
    // the body (the window spans ±zoom hours); else the body's own place.
    if (centre.raHours >= hoursPerDay && raHours < hoursPerDay) {
        const double below = hoursPerDay - raStep;
        centre.raHours = raHours - below <= zoom ? below : raHours;
    }
    return centre;
}

}  // namespace orr
