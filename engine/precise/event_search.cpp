// Transit: the hour angle driven to 0; rising and setting: the hour angle
// driven to ∓H0 with H0 from the declination at the estimate. Each step uses
// the body's place at the new estimate, so the motion of the Moon is
// followed; a few steps settle to well under a second.
#include "engine/precise/event_search.h"

#include <array>
#include <cmath>
#include <optional>

namespace orr::precise {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double arcminute = pi / (180 * 60);
constexpr double refraction = 34 * arcminute;
constexpr double earthRadiusAu = 6378.1366 / 149597870.7;
constexpr double sunRadiusAu = 696000.0 / 149597870.7;
constexpr double moonRadiusRatio = 0.2725;     // the Moon's radius in Earth radii
constexpr double siderealRate = 2 * pi * 1.00273781191135448;  // radians of hour angle per day
constexpr double settled = 0.1 / 86400;        // days
constexpr int maxSteps = 12;
constexpr int stepsPerDay = 144;               // the search in steps: 10 minutes

// The body's place at an instant, seen from the observer.
struct Sky {
    double hourAngle;      // radians, −π … π
    double declination;    // radians
    double horizonHeight;  // the rising altitude h0 for the body's distance
    double altitudeGap;    // sin(altitude) − sin(h0)
};

struct Search {
    const MovingSky& sky;
    Source source;
    Horizon horizon;
    double phi, lambda;  // radians

    Sky at(double day) const {
        const Vec3 v = sky.apparent(source, day);
        const Spherical s = sphericalOf(v);
        const double theta = apparentSiderealTime(day, sky.frame()) + lambda;
        const double h = std::remainder(theta - s.longitude, 2 * pi);
        const double h0 = horizonAltitude(horizon, s.radius);
        const double sinAlt = std::sin(phi) * std::sin(s.latitude) + std::cos(phi) * std::cos(s.latitude) * std::cos(h);
        return {h, s.latitude, h0, sinAlt - std::sin(h0)};
    }

    // cos H0, the hour angle of the horizon; beyond ±1 there is none.
    double horizonCosine(const Sky& s) const {
        return (std::sin(s.horizonHeight) - std::sin(phi) * std::sin(s.declination)) /
               (std::cos(phi) * std::cos(s.declination));
    }

    // Drives the hour angle to side·H0 (side −1 rising, 0 transit, +1 setting)
    // from a first estimate; nothing when H0 does not exist on the way or the
    // steps do not settle.
    std::optional<double> iterate(double day, int side) const {
        for (int step = 0; step < maxSteps; ++step) {
            const Sky s = at(day);
            double target = 0;
            if (side != 0) {
                const double q = horizonCosine(s);
                if (!(std::fabs(q) <= 1)) return std::nullopt;
                target = side * std::acos(q);
            }
            const double change = std::remainder(target - s.hourAngle, 2 * pi) / siderealRate;
            day += change;
            if (std::fabs(change) < settled) return day;
        }
        return std::nullopt;
    }
};

struct Stepped {
    std::array<std::optional<double>, 3> events{};  // rising, transit, setting
    bool above = false, below = false;              // during the date
};

// The search in steps over two dates, for the bodies whose horizon hour angle
// comes and goes; each crossing is settled by bisection.
Stepped searchInSteps(const Search& search, double start) {
    Stepped found;
    Sky previous = search.at(start);
    double previousDay = start;
    for (int k = 1; k <= 2 * stepsPerDay; ++k) {
        const double day = start + k / static_cast<double>(stepsPerDay);
        const Sky next = search.at(day);
        if (k <= stepsPerDay) {
            found.above = found.above || previous.altitudeGap >= 0 || next.altitudeGap >= 0;
            found.below = found.below || previous.altitudeGap < 0 || next.altitudeGap < 0;
        }
        auto bisect = [&](auto value) {
            double a = previousDay, b = day;
            const bool rising = value(previous) < 0;
            while (b - a > settled) {
                const double m = (a + b) / 2;
                ((value(search.at(m)) < 0) == rising ? a : b) = m;
            }
            return (a + b) / 2;
        };
        auto gap = [](const Sky& s) { return s.altitudeGap; };
        auto hour = [](const Sky& s) { return s.hourAngle; };
        if (!found.events[0] && previous.altitudeGap < 0 && next.altitudeGap >= 0) found.events[0] = bisect(gap);
        if (!found.events[2] && previous.altitudeGap >= 0 && next.altitudeGap < 0) found.events[2] = bisect(gap);
        if (!found.events[1] && previous.hourAngle < 0 && next.hourAngle >= 0 && next.hourAngle < 1)
            found.events[1] = bisect(hour);
        previous = next;
        previousDay = day;
    }
    return found;
}

DateEvents eventsInSteps(const Search& search, double start) {
    const Stepped found = searchInSteps(search, start);
    auto hours = [&](double day) { return (day - start) * 24; };
    DateEvents events;
    events.transit = found.events[1] ? hours(*found.events[1]) : 12;
    if (!(found.above && found.below)) {
        events.flag = found.above ? RiseFlag::neverSets : RiseFlag::neverRises;
        events.rise = events.set = events.transit;
        return events;
    }
    events.rise = found.events[0] ? hours(*found.events[0]) : events.transit;
    events.set = found.events[2] ? hours(*found.events[2]) : events.transit;
    return events;
}
}  // namespace

double horizonAltitude(Horizon horizon, double distance) {
    switch (horizon) {
        case Horizon::sunUpperLimb: return -refraction - std::asin(std::fmin(1.0, sunRadiusAu / distance));
        case Horizon::moonUpperLimb: {
            const double parallax = std::asin(std::fmin(1.0, earthRadiusAu / distance));
            return -refraction - std::asin(moonRadiusRatio * std::sin(parallax)) + parallax;
        }
        case Horizon::centre: break;
    }
    return -refraction;
}

EventSpan eventSpan(double localMidnight, double eastLongitude) {
    const double start = localMidnight - eastLongitude / 360;
    return {start - 0.25, start + 2.25};
}

DateEvents eventsOfDate(const MovingSky& sky, Source source, Horizon horizon, const Observer& observer,
                       double localMidnight) {
    const Search search{sky, source, horizon, observer.latitude * pi / 180, observer.eastLongitude * pi / 180};
    const double start = localMidnight - observer.eastLongitude / 360;  // the date's 0 h in UT
    auto hours = [&](double day) { return (day - start) * 24; };
    // The first transit of the date (or after it, when the Moon's date has none).
    // A date can hold two transits of a planet (one at each end): the first counts.
    std::optional<double> transit = search.iterate(start + 0.5, 0);
    if (transit && *transit < start) transit = search.iterate(*transit + 1, 0);
    if (!transit) return eventsInSteps(search, start);
    std::optional<double> before = search.iterate(*transit - 1, 0);
    if (before && *before >= start) {
        transit = before;
        before = search.iterate(*transit - 1, 0);
    }
    const double q = search.horizonCosine(search.at(*transit));
    if (!(std::fabs(q) <= 0.98)) return eventsInSteps(search, start);  // near or past the circumpolar limit
    const double arc = std::acos(q) / siderealRate;
    // Rising: before this transit, or else before the next one.
    std::optional<double> rise = search.iterate(*transit - arc, -1);
    if (rise && *rise < start) {
        const std::optional<double> next = search.iterate(*transit + 1, 0);
        rise = next ? search.iterate(*next - arc, -1) : std::nullopt;
    }
    // Setting: after the transit before, or else after this one.
    std::optional<double> set = before ? search.iterate(*before + arc, 1) : std::nullopt;
    if (set && *set < start) set = search.iterate(*transit + arc, 1);
    if (!rise || !set || *rise < start || *set < start) return eventsInSteps(search, start);
    DateEvents events;
    events.transit = hours(*transit);
    events.rise = hours(*rise);
    events.set = hours(*set);
    return events;
}

}  // namespace orr::precise
