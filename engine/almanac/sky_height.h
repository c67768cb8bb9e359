// A body's height above the observer's true horizon (degrees) at a TT
// instant, from its apparent place and the sidereal time of the sky.
#pragma once

#include "engine/almanac/almanac_query.h"

namespace orr::almanac {

double heightOf(const AlmanacSky& sky, AlmanacBody body, const AlmanacPlace& place, double julianDayTT);

}  // namespace orr::almanac
