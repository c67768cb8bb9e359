// Heliocentric positions in a fixed Keplerian ellipse for the moment, and the Earth's row.
#include "engine/planets.h"

#include <cmath>
#include <string>

#include "engine/evaluate_element.h"
#include "engine/kepler.h"

namespace orr {

HelioPlace computeBody(BodyRow& row, ElementReader& reader, double julianCenturies, ErrorLog& log) {
    row.name = reader.name();
    const double t = julianCenturies;
    row.meanLongitude = evaluateElement(reader.polynomial(), t);
    row.meanAnomaly = evaluateElement(reader.polynomial(), t);
    row.eccentricity = evaluateElement(reader.polynomial(), t);
    row.inclination = evaluateElement(reader.polynomial(), t);
    row.perihelionArgument = evaluateElement(reader.polynomial(), t);
    row.nodeLongitude = evaluateElement(reader.polynomial(), t);
    row.semiMajorAxis = reader.number();
    raiseIntoRange(row.meanLongitude, 0, 360);

    KeplerSolution kepler = solveKepler(row.meanAnomaly, row.eccentricity);
    double nu = kepler.trueAnomaly;
    raiseIntoRange(nu, 0, 360);
    row.trueAnomaly = nu;

    HelioPlace place;
    place.radius = (1 - row.eccentricity * std::cos(kepler.eccentricAnomaly * degToRad)) * row.semiMajorAxis;
    double u = (row.meanLongitude + nu - row.meanAnomaly - row.nodeLongitude) * degToRad;
    double i = row.inclination * degToRad;
    double direction = directionAngle(std::cos(i) * std::sin(u), std::cos(u));
    place.longitude = 360 * fracPart((row.nodeLongitude + direction) / 360);
    row.helioLongitude = place.longitude;
    place.latitude = asinDeg(std::sin(u) * std::sin(i), log);
    return place;
}

void computeEarth(BodyRow& earthRow, const SunRecord& sun) {
    earthRow.meanLongitude = 360 * fracPart((sun.trueLongitude + 180) / 360);
    earthRow.eccentricity = earthEccentricity;
    earthRow.inclination = 0;
    earthRow.perihelionArgument = earthPerihelionLongitude;
    earthRow.nodeLongitude = 0;
    earthRow.semiMajorAxis = 1;
    earthRow.trueAnomaly = earthRow.meanLongitude - earthPerihelionLongitude;
}

}  // namespace orr
