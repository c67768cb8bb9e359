// The Earth's heliocentric place and velocities at any TT instant from ERFA's
// true places a month apart: the Earth-Moon barycentre, which moves on a
// smooth path, on quintic arcs through its positions, velocities and
// accelerations at the nodes, less the Moon's share of the Earth-Moon
// vector. ERFA's Earth costs ten times a place of the Moon; the arcs keep the
// Sun's direction within a few hundredths of an arcsecond.
#pragma once

#ifndef ORRAMUND_WITHOUT_ERFA
#include <unordered_map>

#include "engine/precise/apparent_place.h"

namespace orr::almanac {

class EarthPath {
public:
    // With the Moon's geocentric vector (AU, ICRS axes) at the instant, when
    // the caller has it; else the Moon is computed.
    precise::EarthState at(double julianDayTT, const precise::Vec3& moonGeocentric);
    precise::EarthState at(double julianDayTT);

private:
    struct Node {
        precise::Vec3 position, velocity, acceleration;  // the barycentre's
        precise::Vec3 sunMotion;                          // the Sun's barycentric velocity
    };
    Node node(long long key);
    std::unordered_map<long long, Node> nodes_;
};

}  // namespace orr::almanac
#endif
