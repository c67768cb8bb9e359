// The bodies' apparent places of date over the days around one moment,
// cheap to ask at any instant: the true places from ERFA at a few nodes (the
// moment itself among them), joined by cubic Hermite arcs on positions and
// velocities, the Earth carried by its two-body motion from the moment.
// Rising and setting are searched on these moving places; the Moon's arcs
// are short enough to follow the full theory within a few thousandths of an
// arcsecond, so a graze of the horizon by a second of arc is still seen.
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
    static constexpr double moonArcDays = 0.25;
    static constexpr double maxMoonArcs = 64;  // each side; a longer stretch is one arc

    void addMoonArcs(double from, double to);  // TT days
    const HermiteArc& moonArcAt(double terrestrialDay) const;
    Vec3 heliocentric(Source source, double terrestrialDay) const;
    EarthState earthAtDay(double terrestrialDay) const;

    double deltaT_;  // TT − UT1 in days, one value for the few days
    double moment_;  // TT of the moment
    EarthState earth_;
    DateFrame frame_;
    std::array<HermiteArc, 7> planets_{};  // Mercury … Neptune without the Earth
    HermiteArc pluto_{}, comet_{};
    // The Moon on arcs of at most moonArcDays each side of the moment (its
    // place swings too fast for one cubic over days: 20″ off over two).
    std::vector<HermiteArc> moon_;
    std::size_t momentArc_ = 0;  // the first arc after the moment
};

}  // namespace orr::precise
