// The planets Mercury to Neptune from libnova's full VSOP87 series, held per
// thread as Chebyshev segments: a table of many moments or a search over days
// evaluates each series a few times a week instead of at every instant.
#pragma once

#include "engine/precise/vector3.h"

namespace orr::precise {

// The planets of the series, in order.
enum class Planet { mercury, venus, mars, jupiter, saturn, uranus, neptune };
inline constexpr int planetCount = 7;

// The heliocentric position (AU) on the mean equator and equinox of J2000
// straight from the series at a TT Julian Day; NaN beyond some 10 000 years
// from J2000, where the series are never asked.
Vec3 planetFromSeries(Planet planet, double terrestrialDay);

// The same from the segment that covers the day (fitted on first use; within
// 0.001" of the series as seen from the Earth), and its velocity in AU/day. A day that is not
// finite, or as far as above, gives NaN.
struct PlanetState {
    Vec3 position{}, velocity{};
};
PlanetState planetState(Planet planet, double terrestrialDay);

}  // namespace orr::precise
