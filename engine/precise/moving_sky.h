// The bodies' apparent places of date over the days around one moment,
// cheap to ask at any instant: the true places from ERFA at a few nodes (the
// moment itself among them), joined by cubic Hermite arcs on positions and
// velocities, the Earth carried by its two-body motion from the moment.
// Rising and setting are searched on these moving places.
#pragma once

#include <array>
#include <vector>

#include "engine/precise/apparent_place.h"

namespace orr::precise {

// A cubic arc through two positions with their velocities (AU, AU/day).
struct HermiteArc {
    double t0 = 0, t1 = 0;
    Vec3 p0{}, v0{}, p1{}, v1{};
    Vec3 at(double t) const;
};

class MovingSky {
public:
    // Places from `first` to `last` (UT1 Julian Days) around the moment.
    MovingSky(const Moment& moment, const EarthState& earth, double first, double last, const DateFrame& frame);

    // The apparent vector of date (see apparentOfDate) at a UT1 Julian Day.
    Vec3 apparent(Source source, double universalDay) const;
    const DateFrame& frame() const { return frame_; }
    double deltaT() const { return deltaT_; }  // TT − UT1, days

private:
    Vec3 heliocentric(Source source, double terrestrialDay) const;
    EarthState earthAtDay(double terrestrialDay) const;

    double deltaT_;  // TT − UT1 in days, one value for the few days
    double moment_;  // TT of the moment
    EarthState earth_;
    DateFrame frame_;
    std::array<HermiteArc, 7> planets_{};  // Mercury … Neptune without the Earth
    HermiteArc pluto_{}, comet_{};
    std::array<HermiteArc, 2> moon_{};  // before and after the moment
};

}  // namespace orr::precise
