// The eclipses' own copy of the almanac's search: a quantity sampled at a
// fixed step, each bracketed crossing or extremum refined to a millisecond.
// It has the shape of the shared search engine and gives way to it.
#pragma once

#include <functional>
#include <vector>

namespace orr::almanac::interim {

struct InstantSpan {
    double firstJulianDayTT;
    double lastJulianDayTT;
};

struct SearchQuantity {
    std::function<double(double julianDayTT)> at;  // the quantity at a TT Julian day
    double stepDays;                               // sampling step: shorter than the quantity's fastest swing
    bool angleDegrees = false;                     // an angle in degrees: a jump of over 180 between samples is a wrap
};

// The instants (ascending TT days) at which the quantity passes `value`.
// An empty list for a span that is reversed, not finite, or a step that is
// not positive.
std::vector<double> findCrossings(const SearchQuantity& quantity, double value, InstantSpan span);

struct Extremum {
    double julianDayTT;
    double value;
    bool maximum;
};
// The quantity's local minima and maxima strictly inside the span, ascending.
std::vector<Extremum> findExtrema(const SearchQuantity& quantity, InstantSpan span);

}  // namespace orr::almanac::interim
