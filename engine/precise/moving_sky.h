// The bodies' apparent places of date over the days around one local date,
// cheap to ask at any instant. Each body's geocentric vector after the light
// time, and the Earth's place and velocity, all on the true equator of date, are taken from the full theory at the Chebyshev
// nodes of the span (the frame, the Earth and ΔT of each node's own
// instant); the Sun's deflection and the aberration are applied at each
// instant asked, so that a body passing close to the Sun is followed too.
// The places depend on the span alone, never on the moment that asked, so
// every moment of a date finds the same rising and setting.
#pragma once

#include <array>
#include <cstddef>

#include "engine/precise/apparent_place.h"
#include "engine/precise/chebyshev_segments.h"

namespace orr::precise {

class MovingSky {
public:
    // Places from `first` to `last` (UT1 Julian Days).
    MovingSky(double first, double last);

    // The apparent vector of date (see apparentOfDate) at a UT1 Julian Day
    // of the span (not far beyond it).
    Vec3 apparent(Source source, double universalDay) const;
    // Greenwich apparent sidereal time in radians (0 … 2π) at a UT1 Julian Day of the span.
    double siderealTime(double universalDay) const;
    double deltaT() const { return deltaT_; }  // TT − UT1 at the span's start, days: the search's one scale
    double first() const { return first_; }
    double last() const { return last_; }

    static constexpr std::size_t sources = 11;  // the Sun, the planets, Pluto, the comet and the Moon

private:
    static constexpr std::size_t nodes = 10;
    // The geocentric vector, the Earth from the Sun and the Earth's velocity.
    static constexpr std::size_t numbers = 9;
    double first_, last_, deltaT_;
    std::array<ChebyshevSegment<numbers, nodes>, sources> places_{};
    ChebyshevSegment<1, nodes> originsGap_{};
};

// The moving sky of a span, kept per thread for the next question about the
// same span (the moments of one date and place share it).
const MovingSky& movingSkyOver(double first, double last);

}  // namespace orr::precise
