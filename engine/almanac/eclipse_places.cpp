// Places for the eclipses: ERFA's Earth and Moon, the Sun's light time and
// aberration, as the precise theory computes them.
#include "engine/almanac/eclipse_places.h"

#include <erfa.h>

#include <cmath>
#include <numbers>

#include "engine/instant.h"

namespace orr::almanac {

namespace {
using precise::Vec3;
constexpr double degree = std::numbers::pi / 180;
// A syzygy just outside the span can belong to an eclipse whose greatest instant lies inside it,
// so the search reaches a day further and the caller tests the greatest instant itself.
constexpr double spanMarginDays = 1;
// The mean lunation (Meeus, Astronomical Algorithms, chapter 49): the true
// new or full moon lies within about 0.6 days of its mean instant.
constexpr double meanNewMoon2000 = 2451550.09766, synodicMonthDays = 29.530588861;
constexpr double syzygyWindowDays = 1.5;
// How far the Moon's latitude moves in those days, at most (5.1° of
// inclination times its 13.2° a day of longitude, near a node).
constexpr double latitudeDriftDegrees = 1.2 * syzygyWindowDays;

precise::DateFrame icrsFrame() {
    precise::DateFrame frame;
    frame.toTrueEquator = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return frame;
}

// Ecliptic longitude and latitude (degrees) on the ecliptic of J2000.
struct EclipticPlace {
    double longitude, latitude;
};
// Turns the equatorial axes about x, the equinox, by the obliquity of J2000 (84381.448″, about
// 23.44°). Only the direction counts, so the vector may be in any unit of length.
EclipticPlace eclipticJ2000Of(const Vec3& icrs) {
    constexpr double obliquity = 84381.448 / 3600 * degree;
    const double c = std::cos(obliquity), s = std::sin(obliquity);
    const Vec3 e = {icrs[0], c * icrs[1] + s * icrs[2], -s * icrs[1] + c * icrs[2]};
    const precise::Spherical p = precise::sphericalOf(e);
    return {p.longitude / degree, p.latitude / degree};
}
}  // namespace

// One Earth state serves both bodies. Passing the same frame to both keeps the two vectors on
// common axes, which angles between them need.
SunMoon sunMoonAt(double julianDayTT, const precise::DateFrame& frame) {
    const precise::EarthState earth = precise::earthAt(julianDayTT);
    return {earthRadiiPerAu * precise::apparentOfDate(precise::Source::sun, julianDayTT, earth, frame),
            earthRadiiPerAu * precise::apparentOfDate(precise::Source::moon, julianDayTT, earth, frame,
                                                           precise::MoonEvaluation::direct)};
}

const precise::DateFrame& icrsAxes() {
    static const precise::DateFrame icrs = icrsFrame();
    return icrs;
}

// Leaves out the Earth's series, which makes it the cheap call for many instants close together.
Vec3 moonAt(double julianDayTT, const precise::DateFrame& frame) {
    const precise::EarthState unused{};  // the Moon's geocentric place needs no Earth state
    return earthRadiiPerAu *
           precise::apparentOfDate(precise::Source::moon, julianDayTT, unused, frame, precise::MoonEvaluation::direct);
}

SunMoon sunMoonAt(double julianDayTT) { return sunMoonAt(julianDayTT, icrsAxes()); }

double julianDayUTOf(double julianDayTT) { return Instant::fromTT(julianDayTT).julianDayUT(); }

precise::DateFrame frameAt(double julianDayTT) {
    return precise::dateFrameAt({julianDayUTOf(julianDayTT), julianDayTT});
}

// Should ERFA refuse the conversion, the result is the zero vector, the Earth's centre;
// altitudeSeen then yields an altitude without parallax.
Vec3 observerPosition(const precise::Observer& observer, double julianDayTT, const precise::DateFrame& frame) {
    double xyz[3];
    // ERFA's geodetic to geocentric on WGS 84, in metres at sea level.
    if (eraGd2gc(1, eraAnpm(observer.eastLongitude * degree), observer.latitude * degree, 0, xyz) != 0) return {};
    const double sidereal = precise::apparentSiderealTime(julianDayUTOf(julianDayTT), frame);
    // Turning the Earth-fixed vector about the pole by the sidereal time brings it to the equator
    // of date; z stays as it is.
    const double c = std::cos(sidereal), s = std::sin(sidereal), metres = earthRadiusKm * 1000;
    return {(c * xyz[0] - s * xyz[1]) / metres, (s * xyz[0] + c * xyz[1]) / metres, xyz[2] / metres};
}

double altitudeSeen(const Vec3& geocentricOfDate, const precise::Observer& observer, double julianDayTT,
                    const precise::DateFrame& frame) {
    const double sidereal = precise::apparentSiderealTime(julianDayUTOf(julianDayTT), frame);
    const double latitude = observer.latitude * degree, local = sidereal + observer.eastLongitude * degree;
    // The zenith follows the geodetic latitude, the normal to the ellipsoid, not the line from the
    // Earth's centre.
    const Vec3 zenith = {std::cos(latitude) * std::cos(local), std::cos(latitude) * std::sin(local),
                         std::sin(latitude)};
    // Taking the observer's position away gives the parallax, nearly a degree for the Moon at the
    // horizon. The altitude is 90° less the angle from the zenith, hence negative below the
    // horizon.
    const Vec3 seen = geocentricOfDate - observerPosition(observer, julianDayTT, frame);
    return std::numbers::pi / 2 - angleBetween(seen, zenith);
}

std::optional<Extremum> leastMinimum(const SearchQuantity& quantity, InstantSpan span) {
    std::optional<Extremum> least;
    for (const Extremum& e : findExtrema(quantity, span))
        if (!e.maximum && (!least || e.value < least->value)) least = e;
    return least;
}

SunPath::SunPath(double centre, const precise::DateFrame& frame) : centre_(centre), frame_(frame) {
    for (int i = 0; i < nodes; ++i) {
        // Nodes fall at −0.75, −0.375, 0, 0.375 and 0.75 days from the centre; at() must use the
        // same spacing in u.
        const double day = centre + halfSpanDays * (2.0 * i / (nodes - 1) - 1);
        sun_[static_cast<std::size_t>(i)] = sunMoonAt(day, frame).sun;
    }
}

SunMoon SunPath::at(double day) const {
    const double u = (day - centre_) / halfSpanDays;  // −1 … 1 over the nodes
    // Written as a negation so that a NaN also goes to the theory; beyond the nodes the polynomial
    // would soon drift away.
    if (!(std::fabs(u) <= 1)) return sunMoonAt(day, frame_);
    Vec3 sun{};
    for (int i = 0; i < nodes; ++i) {  // Lagrange's polynomial through the equally spaced nodes
        const double ui = 2.0 * i / (nodes - 1) - 1;
        double weight = 1;
        for (int k = 0; k < nodes; ++k)
            if (k != i) weight *= (u - (2.0 * k / (nodes - 1) - 1)) / (ui - (2.0 * k / (nodes - 1) - 1));
        sun = sun + weight * sun_[static_cast<std::size_t>(i)];
    }
    return {sun, moonAt(day, frame_)};
}

namespace {
double moonLatitudeDegrees(double day) {
    return eclipticJ2000Of(precise::moonGeocentric(day).position).latitude;
}
}  // namespace

std::vector<double> syzygiesNearNode(Syzygy syzygy, InstantSpan span, double latitudeLimitDegrees) {
    // The difference of longitudes is not brought into one turn here: 5° − 359° gives −354°, which
    // means 6°.
    const SearchQuantity elongation{
        [](double day) {
            const SunMoon p = sunMoonAt(day);
            return eclipticJ2000Of(p.moon).longitude - eclipticJ2000Of(p.sun).longitude;
        },
        2 * syzygyWindowDays, true};
    // The phase counts in lunations from the mean new moon: 0 for new, 0.5 for full.
    const double target = syzygy == Syzygy::newMoon ? 0 : 180, phase = target / 360;
    const double first = span.firstJulianDayTT - spanMarginDays, last = span.lastJulianDayTT + spanMarginDays;
    std::vector<double> near;
    // An infinite end would leave the loop below without a stop.
    if (!std::isfinite(first) || !std::isfinite(last)) return near;
    // Starts at the last mean syzygy not after the widened start, since the true one may come
    // later than its mean. For a start at 2451545 and new moons the quotient is −0.17, so k0 = −1.
    const double k0 = std::floor((first - meanNewMoon2000) / synodicMonthDays - phase);
    for (double k = k0;; ++k) {
        const double mean = meanNewMoon2000 + (k + phase) * synodicMonthDays;
        // A mean syzygy up to 1.5 days past the end may still have its true instant before it, so
        // the loop stops only beyond that.
        if (mean > last + syzygyWindowDays) break;
        // A cheap screen that needs the Moon alone. With a limit of 1.8° it passes latitudes up to
        // 3.6°, as the Moon can shift by 1.8° within the window; farther out no instant of the
        // window could meet the limit.
        if (std::fabs(moonLatitudeDegrees(mean)) > latitudeLimitDegrees + latitudeDriftDegrees) continue;
        for (const double day : findCrossings(elongation, target, {mean - syzygyWindowDays, mean + syzygyWindowDays}))
            if (day >= first && day <= last && std::fabs(moonLatitudeDegrees(day)) < latitudeLimitDegrees)
                near.push_back(day);
    }
    return near;
}

}  // namespace orr::almanac
