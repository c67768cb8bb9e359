// One event of the almanac: when it happens, what it is, which bodies, the
// figure that describes it and the theory that found it; eclipses carry
// their details.
#pragma once

#include <optional>
#include <string>

#include "engine/almanac/eclipse_details.h"
#include "engine/instant.h"

namespace orr::almanac {

struct AlmanacEvent {
    Instant instant;
    std::string kind, detail, bodies;  // bodies upper case, joined by '+'
    std::optional<double> value;       // separation or elongation (degrees), magnitude, distance (AU)
    std::string theory;
    std::optional<LunarEclipseDetails> lunar;
    std::optional<SolarEclipseDetails> solar;
};

}  // namespace orr::almanac
