// Sampling and refinement: Boost's TOMS 748 for a crossing, Brent's method
// for an extremum, each on the offset from its bracket's start so that the
// tolerance is a millisecond and not a fraction of the Julian day.
#include "engine/almanac/search_stand_in.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>

namespace orr::almanac::interim {

namespace {
// Both searches check their input, sample the span and look for brackets: a change of sign between
// neighbouring samples for a crossing, a middle sample above or below its neighbours for an
// extremum. Boost then refines each bracket, in days from its start. Nothing is kept between
// calls, and two crossings between the same two samples cancel out and go unseen.
constexpr double millisecondDays = 1.0 / 86400000.0;
constexpr std::uintmax_t refinementIterations = 100;
// The precision is relative to the argument: 2^-25 of a Julian day near 2451545 would be about
// 0.07 days, but of an offset of a few days only milliseconds.
constexpr int brentBits = 26;  // Brent's method reaches half a double's digits: about a millisecond here

// Must hold before sampleDays, whose division and cast need a positive step and finite, ordered
// ends; a span of one instant passes.
bool usable(double stepDays, InstantSpan span) {
    return std::isfinite(stepDays) && stepDays > 0 && std::isfinite(span.firstJulianDayTT) &&
           std::isfinite(span.lastJulianDayTT) && span.firstJulianDayTT <= span.lastJulianDayTT;
}

// The sample instants: the span's ends and every step between them.
std::vector<double> sampleDays(double stepDays, InstantSpan span) {
    const double length = span.lastJulianDayTT - span.firstJulianDayTT;
    // Ten days at a step of 4 give 3, hence samples at 0, 4, 8 and 10, the last interval being
    // shorter.
    const auto count = static_cast<std::size_t>(std::ceil(length / stepDays));
    std::vector<double> days;
    days.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) days.push_back(span.firstJulianDayTT + static_cast<double>(i) * stepDays);
    days.push_back(span.lastJulianDayTT);
    return days;
}

// The quantity less the value, an angle brought to −180 … 180.
double offsetFrom(const SearchQuantity& quantity, double value, double day) {
    const double d = quantity.at(day) - value;
    return quantity.angleDegrees ? std::remainder(d, 360.0) : d;
}

double refineCrossing(const SearchQuantity& quantity, double value, double a, double fa, double b, double fb) {
    // The ends return the sampled values, so the solver meets the same opposite signs that made
    // the bracket, however a + u rounds.
    const auto f = [&](double u) { return u <= 0 ? fa : u >= b - a ? fb : offsetFrom(quantity, value, a + u); };
    const auto tolerance = [](double lo, double hi) { return hi - lo <= millisecondDays; };
    std::uintmax_t iterations = refinementIterations;
    const auto bracket = boost::math::tools::toms748_solve(f, 0.0, b - a, fa, fb, tolerance, iterations);
    return a + 0.5 * (bracket.first + bracket.second);
}
}  // namespace

std::vector<double> findCrossings(const SearchQuantity& quantity, double value, InstantSpan span) {
    std::vector<double> crossings;
    if (!usable(quantity.stepDays, span) || !std::isfinite(value)) return crossings;
    const std::vector<double> days = sampleDays(quantity.stepDays, span);
    double previous = offsetFrom(quantity, value, days[0]);
    for (std::size_t i = 1; i < days.size(); ++i) {
        const double current = offsetFrom(quantity, value, days[i]);
        // From 179 to −179 the offset jumps by 358: that is the seam opposite the value, not a
        // crossing, as −1 to 2 is.
        const bool wrapped = quantity.angleDegrees && std::fabs(current - previous) > 180;
        if (!std::isfinite(current) || !std::isfinite(previous)) {
            previous = current;
            continue;
        }
        // A zero on a sample is recorded when that sample is current, which the first day never
        // is, so it needs its own test.
        if (previous == 0 && i == 1) crossings.push_back(days[0]);
        if (current == 0) {
            crossings.push_back(days[i]);
        } else if (!wrapped && previous != 0 && (previous < 0) != (current < 0)) {
            crossings.push_back(refineCrossing(quantity, value, days[i - 1], previous, days[i], current));
        }
        previous = current;
    }
    return crossings;
}

std::vector<Extremum> findExtrema(const SearchQuantity& quantity, InstantSpan span) {
    std::vector<Extremum> extrema;
    if (!usable(quantity.stepDays, span)) return extrema;
    const std::vector<double> days = sampleDays(quantity.stepDays, span);
    std::vector<double> values;
    values.reserve(days.size());
    for (const double day : days) values.push_back(quantity.at(day));
    for (std::size_t i = 1; i + 1 < days.size(); ++i) {
        if (!std::isfinite(values[i - 1]) || !std::isfinite(values[i]) || !std::isfinite(values[i + 1])) continue;
        // Strict on the left and loose on the right, so a flat top such as 1, 3, 3, 2 counts once,
        // at the first 3.
        const bool maximum = values[i] > values[i - 1] && values[i] >= values[i + 1];
        const bool minimum = values[i] < values[i - 1] && values[i] <= values[i + 1];
        if (!maximum && !minimum) continue;
        // Brent's method minimises, so a maximum is searched negated and its value turned back
        // when stored.
        const double a = days[i - 1], sign = maximum ? -1 : 1;
        const auto f = [&](double u) { return sign * quantity.at(a + u); };
        std::uintmax_t iterations = refinementIterations;
        const auto best = boost::math::tools::brent_find_minima(f, 0.0, days[i + 1] - a, brentBits, iterations);
        extrema.push_back({a + best.first, sign * best.second, maximum});
    }
    return extrema;
}

}  // namespace orr::almanac::interim
