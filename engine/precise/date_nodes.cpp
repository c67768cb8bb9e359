// The frame's and the Earth's numbers as one flat array of a day, kept as
// Chebyshev segments of 16 days with 20 nodes each (a node every 0.8 day):
// the nutation's shortest terms of any size, some 5 days, are followed within
// 0.1 microarcsecond. A few segments are kept per thread.
#include "engine/precise/date_nodes.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/precise/chebyshev_segments.h"

namespace orr::precise {

namespace {
constexpr std::size_t frameNumbers = 9 + 9 + 2;  // two matrices, the obliquity and the origins' gap
constexpr std::size_t earthNumbers = 9;          // position, barycentric and heliocentric velocity
constexpr std::size_t dayNumbers = frameNumbers + earthNumbers;
constexpr std::size_t segmentNodes = 20;
constexpr double segmentDays = 16;
constexpr std::size_t keptSegments = 3;
constexpr double twoPi = 6.283185307179586;
// Days from J2000 beyond which the segments are not used: their starts stay exact doubles.
constexpr double segmentReach = 1e8;

using DayNumbers = std::array<double, dayNumbers>;

DayNumbers numbersOfDay(double day) {
    // The origins' gap from TT alone: the sidereal time's UT part cancels in it.
    const DateFrame f = dateFrameAt({day, day});
    const EarthState e = earthAt(day);
    DayNumbers out{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < 3; ++k) {
            out[3 * i + k] = f.toTrueEquator[i][k];
            out[9 + 3 * i + k] = f.toMeanEcliptic[i][k];
        }
    out[18] = f.trueObliquity;
    out[19] = std::remainder(f.originsGap, twoPi);  // a small angle, never near a wrap
    for (std::size_t k = 0; k < 3; ++k) {
        out[frameNumbers + k] = e.position[k];
        out[frameNumbers + 3 + k] = e.velocity[k];
        out[frameNumbers + 6 + k] = e.heliocentricVelocity[k];
    }
    return out;
}

DayNumbers interpolated(double day) {
    thread_local ChebyshevCache<dayNumbers, segmentNodes, keptSegments> cache(segmentDays);
    return cache.segmentOf(day, numbersOfDay).at(day);
}

bool segmentsReach(double day) {
    return ChebyshevCache<dayNumbers, segmentNodes, keptSegments>::reaches(day, segmentReach);
}
}  // namespace

DateFrame interpolatedFrame(double day) {
    if (!segmentsReach(day)) return dateFrameAt({day, day});
    const DayNumbers v = interpolated(day);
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

EarthState interpolatedEarth(double day) {
    if (!segmentsReach(day)) return earthAt(day);
    const DayNumbers v = interpolated(day);
    const auto vector = [&](std::size_t at) { return Vec3{v[at], v[at + 1], v[at + 2]}; };
    return {vector(frameNumbers), vector(frameNumbers + 3), vector(frameNumbers + 6)};
}

}  // namespace orr::precise
