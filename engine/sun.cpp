// The Sun's true longitude and distance from its mean elements and Kepler's equation.
#include "engine/sun.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/element_table.h"
#include "engine/kepler.h"

namespace orr {

// Evaluates the Sun's mean elements for one time, solves Kepler's equation and derives true
// longitude and distance from that one solution. The true anomaly serves the longitude, the
// eccentric anomaly the distance.
SolarOrbit computeSun(double julianCenturies) {
    const SunElements& elements = sunElements;
    SolarOrbit sun;
    sun.meanLongitude = evaluateElement(elements.meanLongitude, julianCenturies);
    sun.meanAnomaly = evaluateElement(elements.meanAnomaly, julianCenturies);
    sun.eccentricity = evaluateElement(elements.eccentricity, julianCenturies);
    sun.obliquity = evaluateElement(elements.obliquity, julianCenturies);

    KeplerSolution kepler = solveKepler(sun.meanAnomaly, sun.eccentricity);
    sun.trueAnomaly = kepler.trueAnomaly;
    // True minus mean anomaly is the correction for the elliptic orbit; with 2 degrees of it, a
    // mean longitude of 359 becomes 1.
    double longitude = 360 * fracPart((kepler.trueAnomaly - sun.meanAnomaly + sun.meanLongitude) / 360);
    raiseIntoRange(longitude, 0, 360);
    sun.trueLongitude = longitude;
    sun.distance = sunSemiMajorAxis * (1 - sun.eccentricity * std::cos(kepler.eccentricAnomaly * degToRad));
    return sun;
}

}  // namespace orr
