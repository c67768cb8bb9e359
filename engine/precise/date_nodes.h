// The frame of date and the Earth, the two costly parts of every precise
// moment, taken from Chebyshev segments of their direct computation: a table
// of many moments, a search over a day or a second question about the same
// moment computes each node once (per thread).
#pragma once

#include "engine/precise/apparent_place.h"

namespace orr::precise {

// The frame of a TT day as dateFrameAt gives it, without the sidereal part
// (the origins' gap depends on TT alone and is interpolated too): within
// 5 microarcseconds of the direct computation.
DateFrame interpolatedFrame(double terrestrialDay);

// The Earth of a TT day as earthAt gives it, within 2.4e-11 AU (5 microarcseconds
// of the Sun's place) and 1e-11 AU/day.
EarthState interpolatedEarth(double terrestrialDay);

}  // namespace orr::precise
