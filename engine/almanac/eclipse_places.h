// The Sun and the Moon seen from the Earth's centre for the eclipses: the
// precise theory's apparent places (ERFA) as vectors in Earth radii, the
// observer on the Earth's ellipsoid, and the new and full moons near the
// Moon's nodes, where eclipses can happen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/search.h"
#include "engine/precise/apparent_place.h"
#include "engine/precise/event_search.h"

namespace orr::almanac {

// The precise theory's vector arithmetic (its operators are not found by
// argument lookup: Vec3 is a std::array).
using precise::operator+;
using precise::operator-;
using precise::operator*;

inline constexpr double earthRadiusKm = 6378.137;  // equatorial (IERS 2003)
inline constexpr double auKm = 149597870.7;
inline constexpr double earthRadiiPerAu = auKm / earthRadiusKm;
inline constexpr double earthFlatteningSquaredEccentricity = 0.00669438;  // e² of the ellipsoid (WGS 84)
inline constexpr double sunRadiusEarthRadii = 696000.0 / earthRadiusKm;   // 959.63″ at 1 AU

// Geocentric apparent vectors of the Sun and the Moon (Earth radii), on the
// axes of the ICRS or, given a frame, on the true equator of date.
struct SunMoon {
    precise::Vec3 sun{}, moon{};
};
SunMoon sunMoonAt(double julianDayTT);
SunMoon sunMoonAt(double julianDayTT, const precise::DateFrame& frame);
const precise::DateFrame& icrsAxes();
precise::Vec3 moonAt(double julianDayTT, const precise::DateFrame& frame);  // the Moon alone, Earth radii  // a frame that leaves the ICRS axes as they are

// The Sun's apparent vector over a day and a half around an instant, from
// five of the theory's places joined by one polynomial: the Earth's series
// are the costly part of a place and the Sun moves smoothly (the Moon's pull
// on the Earth swings it with a month's period, far longer than the span).
// Outside the span it asks the theory again; the Moon is always the theory's.
class SunPath {
public:
    SunPath(double centreJulianDayTT, const precise::DateFrame& frame);
    SunMoon at(double julianDayTT) const;
    const precise::DateFrame& frame() const { return frame_; }

private:
    static constexpr int nodes = 5;
    static constexpr double halfSpanDays = 0.75;
    double centre_;
    precise::DateFrame frame_;
    std::array<precise::Vec3, nodes> sun_{};
};

// The true equator of date at a TT instant (ERFA's IAU 2006/2000A).
precise::DateFrame frameAt(double julianDayTT);

// The UT1 Julian day of a TT one, through the program's ΔT.
double julianDayUTOf(double julianDayTT);

// The altitude (radians, above the true horizon, no refraction) of a
// geocentric vector on the true equator of date (Earth radii) seen by the
// observer at sea level at a TT instant; the frame is that of a moment
// within a day or so.
double altitudeSeen(const precise::Vec3& geocentricOfDate, const precise::Observer& observer, double julianDayTT,
                    const precise::DateFrame& frame);

// The observer's geocentric position (Earth radii) on the true equator of date.
precise::Vec3 observerPosition(const precise::Observer& observer, double julianDayTT, const precise::DateFrame& frame);

// The least of the quantity's minima inside the span, if it has one.
std::optional<Extremum> leastMinimum(const SearchQuantity& quantity, InstantSpan span);

using precise::angleBetween;

// The new or full moons (TT) within the span, widened by a day each side, at
// which the Moon's ecliptic latitude is below the limit (degrees). Each is
// searched within its lunation, and only where the Moon at the mean
// syzygy is near enough a node to reach the limit.
enum class Syzygy { newMoon, fullMoon };
std::vector<double> syzygiesNearNode(Syzygy syzygy, InstantSpan span, double latitudeLimitDegrees);

}  // namespace orr::almanac
