// The selected moment and observing place, shared by the whole program, and
// the rules its values follow: the ranges a value may take and the defaults,
// one table for the date and place entry screen and the ephemeris command.
#pragma once

#include <limits>

namespace orr {

// A closed range of accepted values; a NaN is never inside it.
struct ValueRange {
    double lowest, highest;
    constexpr bool contains(double value) const { return value >= lowest && value <= highest; }
};

namespace observer_rules {
inline constexpr double unbounded = std::numeric_limits<double>::infinity();
inline constexpr ValueRange year{-unbounded, unbounded};
inline constexpr ValueRange month{1, 12};
inline constexpr ValueRange day{1, 31};  // not compared with the month's length
inline constexpr ValueRange hour{0, 24};
inline constexpr ValueRange latitude{-90, 90};
inline constexpr ValueRange longitude{0, 180};  // its size; the hemisphere gives the side

inline constexpr double defaultHour = 0;
inline constexpr double defaultLatitude = 50;
inline constexpr double defaultLongitude = 0;
inline constexpr double west = -1, east = 1;
inline constexpr double unsetHemisphere = 0;  // at program start, before any entry
}  // namespace observer_rules

struct ObserverSettings {
    double year = 0;
    double month = 0;  // observer_rules::month
    double day = 0;    // observer_rules::day
    double hour = observer_rules::defaultHour;  // local mean time, fractions allowed
    double latitude = observer_rules::defaultLatitude;    // degrees, north positive
    double longitude = observer_rules::defaultLongitude;  // size of the longitude in degrees
    double hemisphereSign = observer_rules::unsetHemisphere;  // west or east

    // The longitude as the rest of the program uses it: degrees, east positive.
    double eastLongitude() const { return hemisphereSign * longitude; }
};

}  // namespace orr
