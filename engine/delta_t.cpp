// Espenak and Meeus's ΔT polynomials, one table row per span of years.
#include "engine/delta_t.h"

#include <array>
#include <cmath>

namespace orr {

namespace {
// ΔT = Σ c[k]·u^k with u = (year − origin) / scale, for years below `until`.
struct DeltaTSpan {
    // The bound is exclusive: year 500 already belongs to the next row. The origin may lie inside
    // the span, as with 1950 for 1941 to 1961, where u starts negative.
    double until, origin, scale;
    std::array<double, 8> c;
};

// Rows must stay in rising order of `until`, because the first one above the year is taken.
constexpr std::array<DeltaTSpan, 11> spans = {{
    {500, 0, 100, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0}},
    {1600, 1000, 100, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0}},
    {1700, 1600, 1, {120, -0.9808, -0.01532, 1.0 / 7129, 0, 0, 0, 0}},
    {1800, 1700, 1, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000, 0, 0, 0}},
    {1860, 1800, 1,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1900, 1860, 1, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174, 0, 0}},
    {1920, 1900, 1, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0, 0, 0}},
    {1941, 1920, 1, {21.20, 0.84493, -0.076100, 0.0020936, 0, 0, 0, 0}},
    {1961, 1950, 1, {29.07, 0.407, -1.0 / 233, 1.0 / 2547, 0, 0, 0, 0}},
    {1986, 1975, 1, {45.45, 1.067, -1.0 / 260, -1.0 / 718, 0, 0, 0, 0}},
    {2005, 2000, 1, {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0, 0}},
}};

double polynomial(const DeltaTSpan& span, double year) {
    const double u = (year - span.origin) / span.scale;
    double sum = 0;
    // Horner's scheme from the highest power down; testing before the decrement ends the unsigned
    // count after k = 0.
    for (std::size_t k = span.c.size(); k-- > 0;) sum = sum * u + span.c[k];
    return sum;
}

// The long-term parabola of Morrison and Stephenson.
double parabola(double year) {
    const double u = (year - 1820) / 100;
    // For 2020, u is 2 and the result is −20 + 128 = 108 seconds.
    return -20 + 32 * u * u;
}
}  // namespace

double deltaTSeconds(double year) {
    if (year < -500) return parabola(year);
    for (const DeltaTSpan& span : spans)
        if (year < span.until) return polynomial(span, year);
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // The correction shrinks to zero at 2150, meeting the plain parabola. At 2050 it gives 149.28
    // − 56.28 = 93.0, where the quadratic above also arrives.
    if (year < 2150) return parabola(year) - 0.5628 * (2150 - year);
    return parabola(year);  // and NaN stays NaN
}

// Julian Day 2451544.5 gives 2000.0, and 3652.5 days later gives 2010.0.
double decimalYearOf(double julianDay) { return 2000 + (julianDay - 2451544.5) / 365.25; }

}  // namespace orr
