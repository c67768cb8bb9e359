// The semi-diurnal arc method for the Sun, the planets and the comet.
#include "engine/rise_set.h"

#include <cmath>

namespace orr {

namespace {
// These three constants of the sidereal time were single-precision values.
constexpr double siderealRate = static_cast<double>(100.0028f);
constexpr double siderealStart = static_cast<double>(0.277f);
constexpr double moonSiderealSquare = static_cast<double>(0.000001075f);
constexpr double moonSiderealRate = 100.0021359;
constexpr double moonSiderealStart = 0.276919398;

double intoDay(double hours) {
    raiseIntoRange(hours, 0, 24);
    return hours;
}

// Stores q, the flag and the three times of a place computed in one step.
double riseSetInOneStep(SkyPlace& place, double q, double theta0, ErrorLog& log) {
    HorizonCrossing crossing = horizonCrossing(q, log);
    place.horizonCosine = crossing.horizonCosine;
    place.riseFlag = crossing.flag;
    std::array<double, 3> times{};
    for (std::size_t k = 0; k < times.size(); ++k)
        times[k] = eventTime(place.rightAscension, theta0, eventMultipliers[k], crossing.semiDiurnalArc);
    storeEventTimes(place, times[0], times[1], times[2]);
    return crossing.semiDiurnalArc;
}
}  // namespace

double horizonCosine(double horizonSine, double declination, double latitude) {
    const double d = declination * degToRad, phi = latitude * degToRad;
    return (horizonSine - std::sin(phi) * std::sin(d)) / (std::cos(d) * std::cos(phi));
}

double planetHorizonCosine(double declination, double latitude) {
    return -std::tan(latitude * degToRad) * std::tan(declination * degToRad);
}

HorizonCrossing horizonCrossing(double q, ErrorLog& log) {
    HorizonCrossing crossing;
    crossing.horizonCosine = q;
    crossing.flag = q > 1 ? neverRises : (q < -1 ? neverSets : risesAndSets);
    if (std::fabs(q) > 1)
        crossing.semiDiurnalArc = 0;
    else if (q == 0)
        crossing.semiDiurnalArc = 6;
    else
        crossing.semiDiurnalArc = acosDeg(q, log) / 15;
    return crossing;
}

double siderealTimeAtMidnight(double julianCenturies) {
    return intoDay(24 * fracPart(siderealRate * julianCenturies + siderealStart));
}

double moonSiderealTimeAtMidnight(double julianCenturies) {
    const double t = julianCenturies;
    return intoDay(24 * fracPart(moonSiderealStart + moonSiderealRate * t + moonSiderealSquare * t * t));
}

double eventTime(double raHours, double theta0, double multiplier, double arcHours) {
    return intoDay(raHours - theta0 + multiplier * arcHours);
}

void storeEventTimes(SkyPlace& place, double rise, double transit, double set) {
    place.riseTime = rise;
    place.transitTime = transit;
    place.setTime = set;
    place.riseHour = std::trunc(rise);
    place.riseMinute = minutePart(rise);
    place.transitHour = std::trunc(transit);
    place.transitMinute = minutePart(transit);
    place.setHour = std::trunc(set);
    place.setMinute = minutePart(set);
}

void riseSetOfRow(BodyRow& row, double latitude, double theta0, ErrorLog& log) {
    row.semiDiurnalArc = riseSetInOneStep(row, planetHorizonCosine(row.declination, latitude), theta0, log);
}

void riseSetOfSun(SunRecord& sun, double latitude, double theta0, ErrorLog& log) {
    riseSetInOneStep(sun, horizonCosine(sunHorizonSine, sun.declination, latitude), theta0, log);
}

}  // namespace orr
