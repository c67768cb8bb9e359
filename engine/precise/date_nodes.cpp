// Each node keeps the frame's and the Earth's numbers as one flat array; the
// four nodes around a day give the cubic through them (Lagrange), the day
// between the second and the third. A few nodes are kept per thread.
#include "engine/precise/date_nodes.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace orr::precise {

namespace {
constexpr std::size_t frameNumbers = 9 + 9 + 2;  // two matrices, the obliquity and the origins' gap
constexpr std::size_t earthNumbers = 9;          // position, barycentric and heliocentric velocity
constexpr std::size_t keptNodes = 8;
constexpr double twoPi = 6.283185307179586;
// Days beyond which the nodes are not used: node numbers stay exact doubles.
constexpr double nodeReach = 1e8;

struct Node {
    double index = std::nan("");  // never matches until filled
    std::array<double, frameNumbers> frame{};
    std::array<double, earthNumbers> earth{};
};

std::array<double, frameNumbers> flatFrame(const DateFrame& f) {
    std::array<double, frameNumbers> out{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            out[3 * i + k] = f.toTrueEquator[i][k];
            out[9 + 3 * i + k] = f.toMeanEcliptic[i][k];
        }
    out[18] = f.trueObliquity;
    out[19] = std::remainder(f.originsGap, twoPi);  // a small angle, never near a wrap
    return out;
}

DateFrame frameOf(const std::array<double, frameNumbers>& v) {
    DateFrame f;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            f.toTrueEquator[i][k] = v[3 * i + k];
            f.toMeanEcliptic[i][k] = v[9 + 3 * i + k];
        }
    f.trueObliquity = v[18];
    f.originsGap = v[19];
    return f;
}

std::array<double, earthNumbers> flatEarth(const EarthState& e) {
    return {e.position[0], e.position[1], e.position[2], e.velocity[0], e.velocity[1], e.velocity[2],
            e.heliocentricVelocity[0], e.heliocentricVelocity[1], e.heliocentricVelocity[2]};
}

EarthState earthOf(const std::array<double, earthNumbers>& v) {
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}};
}

const Node& nodeAt(double index) {
    thread_local std::array<Node, keptNodes> kept{};
    thread_local std::size_t next = 0;
    for (const Node& n : kept)
        if (n.index == index) return n;
    Node& slot = kept[next];
    next = (next + 1) % keptNodes;
    const double day = index * nodeDays;
    slot.index = index;
    // The origins' gap from TT alone: the sidereal time's UT part cancels in it.
    slot.frame = flatFrame(dateFrameAt({day, day}));
    slot.earth = flatEarth(earthAt(day));
    return slot;
}

// The cubic through nodes first … first + 3 at a day, for the numbers `part` picks.
template <std::size_t N, class Part>
std::array<double, N> interpolate(double first, double day, Part part) {
    const double s = day / nodeDays - first - 1;  // 0 … 1 between the second node and the third
    const std::array<double, 4> w = {-s * (s - 1) * (s - 2) / 6, (s + 1) * (s - 1) * (s - 2) / 2,
                                     -(s + 1) * s * (s - 2) / 2, (s + 1) * s * (s - 1) / 6};
    std::array<double, N> out{};
    for (std::size_t j = 0; j < 4; ++j) {
        const std::array<double, N>& values = part(nodeAt(first + static_cast<double>(j)));
        for (std::size_t k = 0; k < N; ++k) out[k] += w[j] * values[k];
    }
    return out;
}

bool nodesReach(double day) { return std::fabs(day) < nodeReach; }  // false for NaN
}  // namespace

DateFrame interpolatedFrame(double day) {
    if (!nodesReach(day)) return dateFrameAt({day, day});
    const double first = std::floor(day / nodeDays) - 1;
    return frameOf(interpolate<frameNumbers>(first, day, [](const Node& n) -> const auto& { return n.frame; }));
}

EarthState interpolatedEarth(double day) {
    if (!nodesReach(day)) return earthAt(day);
    const double first = std::floor(day / nodeDays) - 1;
    return earthOf(interpolate<earthNumbers>(first, day, [](const Node& n) -> const auto& { return n.earth; }));
}

}  // namespace orr::precise
