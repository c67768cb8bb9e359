// Geocentric ecliptic places, elongations and equatorial coordinates.
#include "engine/geocentric.h"

#include <cmath>

namespace orr {

EquatorialPlace equatorialFromEcliptic(double longitude, double latitude, double obliquity, ErrorLog& log) {
    const double lam = longitude * degToRad, beta = latitude * degToRad, eps = obliquity * degToRad;
    // Both y and x are the direction's components divided by cos β, which is positive for
    // latitudes inside ±90°, so the quadrant is kept. With λ = 90, β = 0, ε = 23.44, y is 0.917
    // and x is 0, giving 6 hours.
    double y = std::sin(lam) * std::cos(eps) - std::tan(beta) * std::sin(eps);
    double x = std::cos(lam);
    EquatorialPlace place;
    place.rightAscension = directionAngle(y, x) / 15;
    place.declination =
        asinDeg(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lam), log);
    return place;
}

double elongationOf(double longitude, double latitude, double sunLongitude, ErrorLog& log) {
    double psi = acosDeg(std::cos(latitude * degToRad) * std::cos((longitude - sunLongitude) * degToRad), log);
    // Past 180° apart the short way round crosses 0°, so the operands swap: body 10 and Sun 350
    // differ by 340, and signOf(10 − 350) gives −, ahead of the Sun.
    double sign = std::fabs(sunLongitude - longitude) > 180 ? signOf(longitude - sunLongitude)
                                                            : signOf(sunLongitude - longitude);
    return sign * psi;
}

GeocentricPlace geocentricPlace(const HelioPlace& place, const SolarOrbit& sun, ErrorLog& log) {
    const double sunLongitude = sun.trueLongitude;
    const double r = place.radius, b = place.latitude * degToRad;
    // Turning the axes so that x points at the Sun makes the shift from Sun to Earth a plain
    // addition of the Sun's distance to x.
    const double turned = (place.longitude - sunLongitude) * degToRad;
    double y = r * std::cos(b) * std::sin(turned);
    double x = r * std::cos(b) * std::cos(turned) + sun.distance;
    double z = r * std::sin(b);

    GeocentricPlace geo;
    // Adding the Sun's longitude undoes the turn.
    geo.longitude = 360 * fracPart((sunLongitude + directionAngle(y, x)) / 360);
    geo.distance = std::sqrt(y * y + x * x + z * z);
    double beta = asinDeg(z / geo.distance, log);
    geo.elongation = elongationOf(geo.longitude, beta, sunLongitude, log);
    geo.equatorial = equatorialFromEcliptic(geo.longitude, beta, sun.obliquity, log);
    return geo;
}

// With β = 0 the tan β and sin β terms of equatorialFromEcliptic vanish, leaving these shorter
// forms.
EquatorialPlace sunEquatorial(const SolarOrbit& sun, ErrorLog& log) {
    const double lam = sun.trueLongitude * degToRad, eps = sun.obliquity * degToRad;
    EquatorialPlace place;
    place.rightAscension = directionAngle(std::cos(eps) * std::sin(lam), std::cos(lam)) / 15;
    place.declination = asinDeg(std::sin(eps) * std::sin(lam), log);
    return place;
}

}  // namespace orr
