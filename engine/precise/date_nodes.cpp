// The frame's numbers and the Earth's, each as one flat array of a day, kept
// as Chebyshev segments: the frame over 16 days with 20 nodes (a node every
// 0.8 day: the nutation's shortest terms of any size, some 5 days, are
// followed within 0.1 microarcsecond), the Earth over 32 days with 28 nodes.
// A few segments are kept per thread, and the last day asked with its answer.
#include "engine/precise/date_nodes.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/precise/chebyshev_segments.h"

namespace orr::precise {

namespace {
constexpr std::size_t frameNumbers = 9 + 9 + 2;  // two matrices, the obliquity and the origins' gap
constexpr std::size_t earthNumbers = 9;          // position, barycentric and heliocentric velocity
constexpr std::size_t frameNodes = 20, earthNodes = 28;
constexpr double frameDays = 16, earthDays = 32;
constexpr std::size_t keptSegments = 3;
constexpr double twoPi = 6.283185307179586;
// Days from J2000 beyond which the segments are not used: their starts stay exact doubles.
constexpr double segmentReach = 1e8;

using FrameCache = ChebyshevCache<frameNumbers, frameNodes, keptSegments>;
using EarthCache = ChebyshevCache<earthNumbers, earthNodes, keptSegments>;

std::array<double, frameNumbers> frameNumbersOf(double day) {
    // The origins' gap from TT alone: the sidereal time's UT part cancels in it.
    const DateFrame f = dateFrameAt({day, day});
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

std::array<double, earthNumbers> earthNumbersOf(double day) {
    const EarthState e = earthAt(day);
    return {e.position[0], e.position[1], e.position[2], e.velocity[0], e.velocity[1], e.velocity[2],
            e.heliocentricVelocity[0], e.heliocentricVelocity[1], e.heliocentricVelocity[2]};
}

DateFrame frameFromSegments(double day) {
    thread_local FrameCache cache(frameDays);
    const auto v = cache.segmentOf(day, frameNumbersOf).at(day);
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
}  // namespace

DateFrame interpolatedFrame(double day) {
    if (!FrameCache::reaches(day, segmentReach)) return dateFrameAt({day, day});
    // A moment's run and its sidereal time ask for the same day in turn.
    thread_local double lastDay = std::nan("");
    thread_local DateFrame last;
    if (day != lastDay) last = frameFromSegments(day), lastDay = day;
    return last;
}

EarthState interpolatedEarth(double day) {
    if (!EarthCache::reaches(day, segmentReach)) return earthAt(day);
    thread_local EarthCache cache(earthDays);
    const auto v = cache.segmentOf(day, earthNumbersOf).at(day);
    return {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}};
}

}  // namespace orr::precise
