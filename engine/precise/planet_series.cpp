// Chebyshev segments: each planet's days cut at multiples of its segment
// length from J2000, each segment fitted at the Chebyshev nodes of its span.
// A few segments per planet and thread are kept, the oldest replaced first.
#include "engine/precise/planet_series.h"

#include <libnova/libnova.h>

#include <array>
#include <cmath>
#include <limits>

namespace orr::precise {

namespace {
constexpr double pi = 3.14159265358979323846;
constexpr double j2000 = 2451545.0;
constexpr int maxNodes = 24;  // a segment's degree is its nodes − 1
constexpr std::size_t keptSegments = 4;
// Days from J2000 past which the series are not asked: libnova brings its
// angles into range through an int, which a far day would overflow.
constexpr double seriesReachDays = 4e6;

using Series = void (*)(double, ln_rect_posn*);
struct PlanetSeries {
    Series series;
    double segmentDays;  // with the nodes, enough for the planet's fastest curvature as seen from the Earth
    int nodes;           // more nodes over longer segments where a series costs the most
};
constexpr std::array<PlanetSeries, planetCount> planets = {{
    {ln_get_mercury_rect_helio, 44, 24},
    {ln_get_venus_rect_helio, 96, 18},
    {ln_get_mars_rect_helio, 96, 16},
    {ln_get_jupiter_rect_helio, 64, 12},
    {ln_get_saturn_rect_helio, 64, 12},
    {ln_get_uranus_rect_helio, 128, 12},
    {ln_get_neptune_rect_helio, 64, 12},
}};

struct Segment {
    double first = std::numeric_limits<double>::quiet_NaN();  // never matches until fitted
    double days = 1;
    int nodes = 1;
    std::array<Vec3, maxNodes> coefficients{};
};

Segment fitSegment(Planet planet, double first) {
    const PlanetSeries& p = planets[static_cast<std::size_t>(planet)];
    Segment s;
    s.first = first;
    s.days = p.segmentDays;
    const int nodes = s.nodes = p.nodes;
    std::array<Vec3, maxNodes> values{};
    for (int j = 0; j < nodes; ++j) {
        const double x = std::cos(pi * (j + 0.5) / nodes);
        values[static_cast<std::size_t>(j)] = planetFromSeries(planet, first + (x + 1) / 2 * s.days);
    }
    for (int k = 0; k < nodes; ++k) {
        Vec3 sum{};
        for (int j = 0; j < nodes; ++j)
            sum = sum + std::cos(pi * k * (j + 0.5) / nodes) * values[static_cast<std::size_t>(j)];
        s.coefficients[static_cast<std::size_t>(k)] = (k == 0 ? 1.0 / nodes : 2.0 / nodes) * sum;
    }
    return s;
}

// Clenshaw's sums for the value and the derivative in x.
PlanetState evaluate(const Segment& s, double day) {
    const double x = 2 * (day - s.first) / s.days - 1;
    Vec3 b1{}, b2{}, d1{}, d2{};
    for (std::size_t k = static_cast<std::size_t>(s.nodes) - 1; k >= 1; --k) {
        const Vec3 b0 = (2 * x) * b1 - b2 + s.coefficients[k];
        const Vec3 d0 = (2 * x) * d1 - d2 + 2.0 * b1;
        b2 = b1, b1 = b0, d2 = d1, d1 = d0;
    }
    const Vec3 position = x * b1 - b2 + s.coefficients[0];
    const Vec3 derivative = x * d1 - d2 + b1;
    return {position, (2 / s.days) * derivative};
}

struct PlanetSegments {
    std::array<Segment, keptSegments> kept{};
    std::size_t next = 0;
};
}  // namespace

Vec3 planetFromSeries(Planet planet, double day) {
    if (!(std::fabs(day - j2000) < seriesReachDays)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan};
    }
    ln_rect_posn r{};
    planets[static_cast<std::size_t>(planet)].series(day, &r);
    return {r.X, r.Y, r.Z};
}

PlanetState planetState(Planet planet, double day) {
    if (!(std::fabs(day - j2000) < seriesReachDays)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {{nan, nan, nan}, {nan, nan, nan}};
    }
    thread_local std::array<PlanetSegments, planetCount> cache{};
    PlanetSegments& segments = cache[static_cast<std::size_t>(planet)];
    const double days = planets[static_cast<std::size_t>(planet)].segmentDays;
    const double first = j2000 + std::floor((day - j2000) / days) * days;
    for (const Segment& s : segments.kept)
        if (s.first == first) return evaluate(s, day);
    Segment& slot = segments.kept[segments.next];
    segments.next = (segments.next + 1) % keptSegments;
    slot = fitSegment(planet, first);
    return evaluate(slot, day);
}

}  // namespace orr::precise
