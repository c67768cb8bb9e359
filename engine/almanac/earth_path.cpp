// Quintic Hermite arcs of the Earth-Moon barycentre.
#include "engine/almanac/earth_path.h"

#ifndef ORRAMUND_WITHOUT_ERFA
#include <algorithm>
#include <array>
#include <cmath>

namespace orr::almanac {

namespace {
using precise::operator*;
using precise::operator+;
using precise::operator-;
using precise::Vec3;

constexpr double nodeDays = 32;
constexpr double moonShare = 1 / (1 + 81.30056);  // the Moon's mass over the Earth's and the Moon's
constexpr std::size_t nodeLimit = 1 << 14;

// The Sun's pull alone on a body at heliocentric r: −GM·r/d³, directed back towards the origin. It
// gives the arcs their end accelerations without differencing positions; r must not be zero.
Vec3 gravity(const Vec3& r) {
    const double d = precise::length(r);
    return (-precise::sunGravity / (d * d * d)) * r;
}
}  // namespace

EarthPath::Node EarthPath::node(long long key) {
    // Dropping the whole cache loses nothing but time, since a node depends on its key alone. The
    // clearing and any rehash are why nodes are returned by value: at() holds two of them at once.
    if (nodes_.size() > nodeLimit) nodes_.clear();
    auto found = nodes_.find(key);
    if (found != nodes_.end()) return found->second;
    const double t = static_cast<double>(key) * nodeDays;
    const precise::EarthState earth = precise::earthAt(t);
    const precise::PositionVelocity moon = precise::moonGeocentric(t);
    const Vec3 position = earth.position + moonShare * moon.position;
    const Vec3 velocity = earth.heliocentricVelocity + moonShare * moon.velocity;
    const Node made{position, velocity, gravity(position), earth.velocity - earth.heliocentricVelocity};
    return nodes_.emplace(key, made).first->second;
}

precise::EarthState EarthPath::at(double tt, const Vec3& moonGeocentric) {
    // The clamp keeps a huge day within long long before the cast. TT 2451545 / 32 = 76610.78125
    // gives key 76610 and s = 0.78125, that is 25 days past the node.
    const long long key = static_cast<long long>(std::clamp(std::floor(tt / nodeDays), -1e15, 1e15));
    const Node a = node(key), b = node(key + 1);
    const double h = nodeDays, s = tt / nodeDays - static_cast<double>(key);
    const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
    // The basis of position, velocity and acceleration at either end, and its derivative.
    const std::array<double, 6> w = {1 - 10 * s3 + 15 * s4 - 6 * s5, s - 6 * s3 + 8 * s4 - 3 * s5,
                                     0.5 * s2 - 1.5 * s3 + 1.5 * s4 - 0.5 * s5, 0.5 * s3 - s4 + 0.5 * s5,
                                     -4 * s3 + 7 * s4 - 3 * s5, 10 * s3 - 15 * s4 + 6 * s5};
    const std::array<double, 6> d = {-30 * s2 + 60 * s3 - 30 * s4, 1 - 18 * s2 + 32 * s3 - 15 * s4,
                                     s - 4.5 * s2 + 6 * s3 - 2.5 * s4, 1.5 * s2 - 4 * s3 + 2.5 * s4,
                                     -12 * s2 + 28 * s3 - 15 * s4, 30 * s2 - 60 * s3 + 30 * s4};
    // The weights run in s, so a velocity takes a factor h and an acceleration h². Dividing by
    // scale = h turns the derivative in s into one per day. At s = 0 only a.position keeps a
    // weight in w, at s = 1 only b.position, so neighbouring arcs meet.
    auto blend = [&](const std::array<double, 6>& c, double scale) {
        return (c[0] / scale) * a.position + (c[1] * h / scale) * a.velocity +
               (c[2] * h * h / scale) * a.acceleration + (c[3] * h * h / scale) * b.acceleration +
               (c[4] * h / scale) * b.velocity + (c[5] / scale) * b.position;
    };
    const Vec3 barycentre = blend(w, 1), velocity = blend(d, h);
    // The Sun's own velocity is joined linearly between the nodes and added to the heliocentric
    // velocity to make the barycentric one.
    const Vec3 sunMotion = (1 - s) * a.sunMotion + s * b.sunMotion;
    return {barycentre - moonShare * moonGeocentric, velocity + sunMotion, velocity};
}

precise::EarthState EarthPath::at(double tt) { return at(tt, precise::moonGeocentric(tt).position); }

}  // namespace orr::almanac
#endif
