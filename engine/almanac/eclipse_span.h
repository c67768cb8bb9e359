// The span an eclipse search runs over: the asked one, cut to the days the
// precise theory's series reach; none for a reversed or unbounded request.
#pragma once

#include <cmath>
#include <optional>

#include "engine/search.h"
#include "engine/precise/apparent_place.h"

namespace orr::almanac {

inline std::optional<InstantSpan> eclipseSpanOf(InstantSpan span) {
    if (std::isnan(span.firstJulianDayTT) || std::isnan(span.lastJulianDayTT)) return std::nullopt;
    const double first = std::fmax(span.firstJulianDayTT, precise::preciseFirstDay);
    const double last = std::fmin(span.lastJulianDayTT, precise::preciseEndDay);
    if (!(first <= last)) return std::nullopt;
    return InstantSpan{first, last};
}

inline bool inSpan(double julianDayTT, InstantSpan span) {
    return julianDayTT >= span.firstJulianDayTT && julianDayTT <= span.lastJulianDayTT;
}

}  // namespace orr::almanac
