// The semi-diurnal arc method for the Sun, the planets and the comet.
#include "engine/rise_set.h"

#include <cmath>

namespace orr {

namespace {
// The three events of a place computed in one step from its horizon cosine.
DayEvents eventsInOneStep(double raHours, double q, double theta0, ErrorLog& log) {
    DayEvents events;
    events.crossing = horizonCrossing(q, log);
    const double arc = events.crossing.semiDiurnalArc;
    events.rise = eventTime(raHours, theta0, eventMultipliers[0], arc);
    events.transit = eventTime(raHours, theta0, eventMultipliers[1], arc);
    events.set = eventTime(raHours, theta0, eventMultipliers[2], arc);
    return events;
}
}  // namespace

double horizonCosine(double horizonSine, double declination, double latitude) {
    const double d = declination * degToRad, phi = latitude * degToRad;
    return (horizonSine - std::sin(phi) * std::sin(d)) / (std::cos(d) * std::cos(phi));
}

// This is what horizonCosine reduces to for a horizon sine of 0. At latitude 50 and declination 20
// it gives q of about -0.434, which horizonCrossing turns into an arc of about 7.71 hours.
double planetHorizonCosine(double declination, double latitude) {
    return -std::tan(latitude * degToRad) * std::tan(declination * degToRad);
}

HorizonCrossing horizonCrossing(double q, ErrorLog& log) {
    HorizonCrossing crossing;
    crossing.horizonCosine = q;
    // The limits are strict: q of exactly 1 or -1 still counts as rising and setting, with arcs of
    // 0 and 12 hours.
    crossing.flag = q > 1 ? RiseFlag::neverRises : (q < -1 ? RiseFlag::neverSets : RiseFlag::risesAndSets);
    // Without a crossing the arc is 0, also for a body that never sets, so rise and set come out
    // equal to the transit. Only the flag tells that these times mean nothing.
    if (std::fabs(q) > 1)
        crossing.semiDiurnalArc = 0;
    else if (q == 0)
        crossing.semiDiurnalArc = 6;
    else
        crossing.semiDiurnalArc = acosDeg(q, log) / 15;
    return crossing;
}

double eventTime(double raHours, double theta0, double multiplier, double arcHours) {
    // The difference can be negative: right ascension 3, theta0 20 and a rising arc of 6 give -23,
    // which becomes 1 o'clock.
    double hours = raHours - theta0 + multiplier * arcHours;
    raiseIntoRange(hours, 0, hoursPerDay);
    return hours;
}

DayEvents rowEvents(const EquatorialPlace& place, double latitude, double theta0, ErrorLog& log) {
    return eventsInOneStep(place.rightAscension, planetHorizonCosine(place.declination, latitude), theta0, log);
}

DayEvents sunEvents(const EquatorialPlace& place, double latitude, double theta0, ErrorLog& log) {
    return eventsInOneStep(place.rightAscension, horizonCosine(sunHorizonSine, place.declination, latitude),
                           theta0, log);
}

}  // namespace orr
