// The Sun's true longitude and distance from its mean elements and Kepler's equation.
#include "engine/sun.h"

#include <cmath>

#include "engine/angles.h"
#include "engine/element_table.h"
#include "engine/evaluate_element.h"
#include "engine/kepler.h"

namespace orr {

void computeSun(SunRecord& sun, double julianCenturies) {
    ElementReader reader(ElementSection::sun);
    sun.meanLongitude = evaluateElement(reader.polynomial(), julianCenturies);
    sun.meanAnomaly = evaluateElement(reader.polynomial(), julianCenturies);
    sun.eccentricity = evaluateElement(reader.polynomial(), julianCenturies);
    sun.obliquity = evaluateElement(reader.polynomial(), julianCenturies);

    KeplerSolution kepler = solveKepler(sun.meanAnomaly, sun.eccentricity);
    sun.trueAnomaly = kepler.trueAnomaly;
    double longitude = 360 * fracPart((kepler.trueAnomaly - sun.meanAnomaly + sun.meanLongitude) / 360);
    raiseIntoRange(longitude, 0, 360);
    sun.trueLongitude = longitude;
    sun.distance = sunSemiMajorAxis * (1 - sun.eccentricity * std::cos(kepler.eccentricAnomaly * degToRad));
}

}  // namespace orr
