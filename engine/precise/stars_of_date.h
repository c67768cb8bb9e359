// The catalogue's stars carried from J2000 to the apparent place of date by
// ERFA's routines for catalogue stars.
#pragma once

#include "engine/stars.h"

namespace orr::precise {

// Proper motion and parallax (where known), the Sun's light deflection,
// annual aberration and the IAU 2006/2000A precession-nutation: right
// ascension on the true equinox of date (the CIRS place less the equation of
// the origins), declination on the true equator. A TT Julian Day that is not
// finite gives the catalogue unchanged.
StarCatalogue starsOfDate(const StarCatalogue& catalogue, const StarMotions& motions, double julianDayTT);

}  // namespace orr::precise
