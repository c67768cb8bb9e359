// The scan: samples at a fixed step over the date and the next, each a full
// precise place (the frame of date and the Earth as the theory takes them, at
// the sample's own instant), bisected where the height or the hour angle
// changes sign.
#include "scan.h"

#include <cmath>

#include "engine/precise/date_nodes.h"

namespace sweep {

using orr::precise::Horizon;
using orr::precise::Source;

// The Sun and Moon are tested by their upper limb, the other bodies by their centre. The header's
// extern declaration gives this const table external linkage.
const std::array<Target, targetCount> targets = {{
    {"SUN", Source::sun, Horizon::sunUpperLimb, sunRow},
    {"MERCURY", Source::mercury, Horizon::centre, orr::body::mercury},
    {"VENUS", Source::venus, Horizon::centre, orr::body::venus},
    {"MARS", Source::mars, Horizon::centre, orr::body::mars},
    {"JUPITER", Source::jupiter, Horizon::centre, orr::body::jupiter},
    {"SATURN", Source::saturn, Horizon::centre, orr::body::saturn},
    {"URANUS", Source::uranus, Horizon::centre, orr::body::uranus},
    {"NEPTUNE", Source::neptune, Horizon::centre, orr::body::neptune},
    {"PLUTO", Source::pluto, Horizon::centre, orr::body::pluto},
    {"HALLEY", Source::halley, Horizon::centre, orr::body::halley},
    {"MOON", Source::moon, Horizon::moonUpperLimb, moonRow},
}};

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double toDegrees = 180 / pi;
constexpr int bisections = 32;  // a minute's bracket to about 14 microseconds
constexpr double scannedDays = 2;

// The instant in [a, b] where f changes sign, f(a) and f(b) on either side.
template <class F>
double bisect(const F& f, double a, double b) {
    // Zero counts as above, the same test scanDate makes before calling, so the two ends lie on
    // different sides.
    const bool aboveAtA = f(a) >= 0;
    for (int k = 0; k < bisections; ++k) {
        // The midpoint replaces the end on its own side, so a and b keep enclosing the sign
        // change.
        const double m = (a + b) / 2;
        ((f(m) >= 0) == aboveAtA ? a : b) = m;
    }
    return (a + b) / 2;
}

struct Crossing {
    double universalDay;
    bool rising;
};
}  // namespace

Look lookAt(const Target& target, const Place& place, double universalDay) {
    using namespace orr::precise;
    const Moment moment = momentOfUniversalTime(universalDay);
    // One frame serves both the body's place and the sidereal time, so their difference below is
    // measured from the same origin.
    const DateFrame frame = interpolatedFrame(moment.terrestrial);
    const EarthState earth = interpolatedEarth(moment.terrestrial);
    const Spherical s = sphericalOf(apparentOfDate(target.source, moment.terrestrial, earth, frame));
    const double phi = place.latitude / toDegrees;
    const double theta = apparentSiderealTime(universalDay, frame) + place.eastLongitude / toDegrees;
    // Brings the difference into −π … π, negative before the meridian: 0.1 − 6.2 = −6.1 becomes
    // about 0.18.
    const double h = std::remainder(theta - s.longitude, 2 * pi);
    const double sinAlt = std::sin(phi) * std::sin(s.latitude) + std::cos(phi) * std::cos(s.latitude) * std::cos(h);
    // Rounding can push the sine just past ±1, where asin would give NaN.
    const double altitude = std::asin(std::fmax(-1.0, std::fmin(1.0, sinAlt)));
    // The horizon's altitude is taken off, so zero height is the moment of rising or setting.
    return {(altitude - horizonAltitude(target.horizon, s.radius)) * toDegrees, h * toDegrees};
}

Expected scanDate(const Target& target, const Place& place, double start, double step) {
    // Rounded up so the samples reach the end of the second day: a step of 0.3 gives 7 steps, to
    // day 2.1. The step must be positive.
    const auto count = static_cast<long>(std::ceil(scannedDays / step));
    auto height = [&](double t) { return lookAt(target, place, t).height; };
    auto hourAngle = [&](double t) { return lookAt(target, place, t).hourAngle; };
    std::vector<Crossing> crossings;
    std::optional<double> firstTransit;
    Expected e;
    e.closestHeight = INFINITY;
    Look before = lookAt(target, place, start);
    // A product with NaN compares false, so the first sample, with no earlier neighbour, is not
    // taken for a turn.
    double beforeThat = NAN;
    for (long k = 1; k <= count; ++k) {
        // Both times come from k instead of a running sum, so rounding errors do not pile up.
        const double t0 = start + static_cast<double>(k - 1) * step, t1 = start + static_cast<double>(k) * step;
        const Look now = lookAt(target, place, t1);
        e.closestHeight = std::fmin(e.closestHeight, std::fabs(now.height));
        // Only a net change of side shows: a rising and a setting within one step leave no trace
        // here.
        if ((before.height >= 0) != (now.height >= 0))
            crossings.push_back({bisect(height, t0, t1), now.height > before.height});
        // The hour angle jumps at ±180, as from 179.9 to −179.9; such a jump is no transit.
        const bool wraps = std::fabs(now.hourAngle - before.hourAngle) > 180;
        if (!firstTransit && !wraps && before.hourAngle < 0 && now.hourAngle >= 0) firstTransit = bisect(hourAngle, t0, t1);
        // Differences of opposite sign mark a highest or lowest sample: 10.0, 10.2, 10.1 records
        // 10.2.
        if (t0 < start + 1 && (before.height - beforeThat) * (now.height - before.height) < 0)
            e.dateTurns.push_back(before.height);
        beforeThat = before.height;
        before = now;
    }
    auto hours = [&](double t) { return (t - start) * 24; };
    const double dateEnd = start + 1;
    std::optional<double> dateRise, dateSet, anyRise, anySet;
    // Crossings are in time order, so the first to fill each slot is the earliest of its kind.
    for (const Crossing& c : crossings) {
        std::optional<double>& ofDate = c.rising ? dateRise : dateSet;
        std::optional<double>& any = c.rising ? anyRise : anySet;
        if (c.universalDay < dateEnd) {
            ++e.crossingsInDate;
            if (!ofDate) ofDate = hours(c.universalDay);
        }
        if (!any) any = hours(c.universalDay);
    }
    if (firstTransit) e.transit = hours(*firstTransit);
    // A time from the next date is 24 or more, such as 24.5 for half past midnight.
    e.rise = dateRise ? dateRise : anyRise;
    e.set = dateSet ? dateSet : anySet;
    if (e.crossingsInDate > 0 && e.rise && e.set) return e;
    // With no crossing the height keeps one side throughout the date, so its middle decides the
    // flag. Times found on the next date stay in place.
    if (e.crossingsInDate == 0)
        e.flag = height(start + 0.5) >= 0 ? orr::RiseFlag::neverSets : orr::RiseFlag::neverRises;
    else
        e.flag = e.set ? orr::RiseFlag::neverRises : orr::RiseFlag::neverSets;
    return e;
}

}  // namespace sweep
