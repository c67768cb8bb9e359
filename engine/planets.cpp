// Heliocentric positions in a fixed Keplerian ellipse for the moment, and the Earth's orbit.
#include "engine/planets.h"

#include <cmath>

#include "engine/evaluate_element.h"
#include "engine/kepler.h"

namespace orr {

namespace {
RowOrbit evaluateOrbit(const BodyElements& body, double t) {
    RowOrbit e;
    e.meanLongitude = evaluateElement(body.meanLongitude, t);
    e.meanAnomaly = evaluateElement(body.meanAnomaly, t);
    e.eccentricity = evaluateElement(body.eccentricity, t);
    e.inclination = evaluateElement(body.inclination, t);
    e.perihelionArgument = evaluateElement(body.perihelionArgument, t);
    e.nodeLongitude = evaluateElement(body.nodeLongitude, t);
    e.semiMajorAxis = body.semiMajorAxis;
    // This raises negative values but sets no upper bound. The mean anomaly stays unreduced, since
    // solveKepler accepts either sign.
    raiseIntoRange(e.meanLongitude, 0, 360);
    return e;
}
}  // namespace

HeliocentricBody computeBody(const BodyElements& body, double julianCenturies, ErrorLog& log) {
    HeliocentricBody result;
    // `e` refers to the orbit inside the result, so the true anomaly stored below is returned too.
    RowOrbit& e = result.orbit = evaluateOrbit(body, julianCenturies);

    KeplerSolution kepler = solveKepler(e.meanAnomaly, e.eccentricity);
    double nu = kepler.trueAnomaly;
    raiseIntoRange(nu, 0, 360);
    e.trueAnomaly = nu;

    HelioPlace& place = result.place;
    place.radius = (1 - e.eccentricity * std::cos(kepler.eccentricAnomaly * degToRad)) * e.semiMajorAxis;
    // L − M is the longitude of perihelion, so the perihelion argument is not read here. With L =
    // 100, M = 40, ν = 45 and Ω = 20, u is 85. Whole turns left in L or M vanish in the sines and
    // cosines.
    double u = (e.meanLongitude + nu - e.meanAnomaly - e.nodeLongitude) * degToRad;
    double i = e.inclination * degToRad;
    // Scaling sin u by cos i projects onto the ecliptic; an inclination above 90° makes it
    // negative, and the longitude then runs backwards.
    double direction = directionAngle(std::cos(i) * std::sin(u), std::cos(u));
    place.longitude = 360 * fracPart((e.nodeLongitude + direction) / 360);
    place.latitude = asinDeg(std::sin(u) * std::sin(i), log);
    return result;
}

RowOrbit computeEarth(const SolarOrbit& sun) {
    RowOrbit e;
    e.meanLongitude = 360 * fracPart((sun.trueLongitude + 180) / 360);
    e.eccentricity = earthEccentricity;
    e.inclination = 0;
    // With the node at 0, the argument and the longitude of perihelion coincide.
    e.perihelionArgument = earthPerihelionLongitude;
    e.nodeLongitude = 0;
    e.semiMajorAxis = 1;
    e.trueAnomaly = e.meanLongitude - earthPerihelionLongitude;
    return e;
}

}  // namespace orr
