// The search engine: over a span of TT instants, the instants where a
// quantity crosses a value and the instants of its maxima and minima. The
// quantity is sampled at a step of its own; every sign change between samples
// is refined to 1 ms, and every turn of the samples towards the value is
// refined too, so a brief excursion across it between two samples is found.
#pragma once

#include <functional>
#include <vector>

namespace orr {

struct InstantSpan {
    double firstJulianDayTT;
    double lastJulianDayTT;
};

struct SearchQuantity {
    std::function<double(double julianDayTT)> at;  // the quantity at a TT Julian day
    double stepDays;                               // sampling step: shorter than the quantity's fastest swing
    bool angleDegrees = false;                     // an angle in degrees: a jump of over 180 between samples is a wrap, not a crossing
};

// The refinement of every instant found, in days.
inline constexpr double searchTolerance = 0.001 / 86400;

// The most samples one search takes; a longer span for the step is refused
// (std::length_error), so no search runs for ever.
inline constexpr double maxSearchSamples = 1e9;

// Ascending TT days where the quantity passes `value`, each within 1 ms.
// Samples that are NaN or infinite break the curve: nothing is found across
// them. An empty, reversed or non-finite span, or a step that is not a
// positive finite number, finds nothing.
std::vector<double> findCrossings(const SearchQuantity& quantity, double value, InstantSpan span);

struct Extremum {
    double julianDayTT;
    double value;
    bool maximum;
};

// Ascending maxima and minima of the quantity inside the span, each within 1 ms.
std::vector<Extremum> findExtrema(const SearchQuantity& quantity, InstantSpan span);

}  // namespace orr
