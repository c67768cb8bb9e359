// The height of the body above its horizon and its hour angle, as quantities
// of TT for the search engine, over the date and the next. The height is
// sampled each hour; the engine refines every turn of it, so a body that
// grazes the horizon for a few minutes between two samples is still seen
// rising and setting.
#include "engine/precise/event_search.h"

#include <array>
#include <cmath>
#include <utility>
#include <optional>
#include <vector>

#include "engine/search.h"

namespace orr::precise {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double toDegrees = 180 / pi;
constexpr double arcminute = pi / (180 * 60);
constexpr double refraction = 34 * arcminute;
constexpr double earthRadiusAu = 6378.1366 / 149597870.7;
constexpr double sunRadiusAu = 696000.0 / 149597870.7;
constexpr double moonRadiusRatio = 0.2725;  // the Moon's radius in Earth radii
constexpr double samplingStep = 1.0 / 8;    // days: eight samples to each daily turn of the height and hour angle
constexpr double searchedDays = 2;          // the date and the next

struct Sky {
    double hourAngle;    // degrees, −180 … 180
    double heightAbove;  // degrees above the body's horizon
};

struct Search {
    const MovingSky& sky;
    Source source;
    Horizon horizon;
    double phi, lambda;  // radians
    double sinPhi = std::sin(phi), cosPhi = std::cos(phi);

    // The place turned into the observer's meridian plane by the local
    // sidereal time: the hour angle and the height come from the vector
    // itself, with one sine and cosine and no right ascension.
    Sky at(double julianDayTT) const {
        const double day = julianDayTT - sky.deltaT();
        const Vec3 v = sky.apparent(source, day);
        const double theta = sky.siderealTime(day) + lambda;
        const double c = std::cos(theta), s = std::sin(theta);
        const double radius = length(v);
        const double meridian = (v[0] * c + v[1] * s) / radius;  // cos δ cos H
        const double west = (v[0] * s - v[1] * c) / radius;      // cos δ sin H
        const double sinAlt = sinPhi * v[2] / radius + cosPhi * meridian;
        const double altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, sinAlt)));
        return {std::atan2(west, meridian) * toDegrees, (altitude - horizonAltitude(horizon, radius)) * toDegrees};
    }
    SearchQuantity height() const {
        return {[this](double t) { return at(t).heightAbove; }, samplingStep};
    }
    SearchQuantity hourAngle() const {
        return {[this](double t) { return at(t).hourAngle; }, samplingStep, true};
    }
};

struct Crossings {
    std::optional<double> rise, set;  // the first of each
    bool inDate = false;              // any crossing within the date itself
};

// The first rising and setting of the date, else of the next date.
Crossings crossingsOf(const Search& search, InstantSpan span) {
    Crossings found;
    const double dateEnd = span.firstJulianDayTT + 1;
    std::optional<double> dateRise, dateSet;
    for (double t : findCrossings(search.height(), 0, span)) {
        const bool rising = search.at(t + searchTolerance).heightAbove >= search.at(t - searchTolerance).heightAbove;
        std::optional<double>& first = rising ? found.rise : found.set;
        std::optional<double>& ofDate = rising ? dateRise : dateSet;
        if (t < dateEnd) {
            found.inDate = true;
            if (!ofDate) ofDate = t;
        }
        if (!first) first = t;
    }
    if (dateRise) found.rise = dateRise;
    if (dateSet) found.set = dateSet;
    return found;
}
}  // namespace

double horizonAltitude(Horizon horizon, double distance) {
    const double parallax = std::asin(std::fmin(1.0, earthRadiusAu / distance));
    switch (horizon) {
        case Horizon::sunUpperLimb: return -refraction - std::asin(std::fmin(1.0, sunRadiusAu / distance)) + parallax;
        case Horizon::moonUpperLimb: return -refraction - std::asin(moonRadiusRatio * std::sin(parallax)) + parallax;
        case Horizon::centre: break;
    }
    return -refraction + parallax;
}

EventSpan eventSpan(double localMidnight, double eastLongitude) {
    const double start = localMidnight - eastLongitude / 360;
    return {start - 0.25, start + 2.25};
}

namespace {
DateEvents searchDate(const MovingSky& sky, Source source, Horizon horizon, const Observer& observer,
                      double localMidnight) {
    const Search search{sky, source, horizon, observer.latitude * pi / 180, observer.eastLongitude * pi / 180};
    const double start = localMidnight - observer.eastLongitude / 360 + sky.deltaT();  // the date's 0 h in TT
    const InstantSpan span{start, start + searchedDays};
    auto hours = [&](double t) { return (t - start) * 24; };
    DateEvents events;
    const std::vector<double> transits = findCrossings(search.hourAngle(), 0, span);
    events.transit = transits.empty() ? 12 : hours(transits.front());
    const Crossings found = crossingsOf(search, span);
    if (found.inDate && found.rise && found.set) {
        events.rise = hours(*found.rise);
        events.set = hours(*found.set);
        return events;
    }
    if (!found.inDate) {
        events.flag = search.at(start + 0.5).heightAbove >= 0 ? RiseFlag::neverSets : RiseFlag::neverRises;
    } else {
        events.flag = found.set ? RiseFlag::neverRises : RiseFlag::neverSets;
    }
    events.rise = events.set = events.transit;
    return events;
}

// What the events of a date depend on: the moving sky's span (its places
// follow from it), the body, its horizon, the place and the date.
struct DateQuestion {
    double first, last;
    Source source;
    Horizon horizon;
    double latitude, eastLongitude, localMidnight;
    bool operator==(const DateQuestion&) const = default;
};
constexpr std::size_t keptAnswers = 2 * MovingSky::sources;  // the bodies of two dates
}  // namespace

DateEvents eventsOfDate(const MovingSky& sky, Source source, Horizon horizon, const Observer& observer,
                       double localMidnight) {
    // The moments of one date ask the same again: the answer is kept (per thread).
    thread_local std::array<std::pair<DateQuestion, DateEvents>, keptAnswers> kept{};
    thread_local std::size_t next = 0;
    const DateQuestion question{sky.first(), sky.last(), source, horizon, observer.latitude, observer.eastLongitude,
                                localMidnight};
    for (const auto& [asked, answer] : kept)
        if (asked == question) return answer;
    const DateEvents answer = searchDate(sky, source, horizon, observer, localMidnight);
    kept[next] = {question, answer};
    next = (next + 1) % keptAnswers;
    return answer;
}

}  // namespace orr::precise
