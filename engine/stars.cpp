// The choice of theory for the stars.
#include "engine/stars.h"


#ifndef ORRAMUND_WITHOUT_ERFA
#include "engine/precise/apparent_place.h"
#include "engine/precise/stars_of_date.h"
#endif

namespace orr {

// The result is a full copy of the catalogue's arrays, by either path. In a build without ERFA the
// precise flag has no effect.
StarCatalogue starsOfInstant(const StarCatalogue& catalogue, const StarMotions& motions, bool precise,
                             double julianDayTT) {
#ifndef ORRAMUND_WITHOUT_ERFA
    if (precise) return precise::starsOfDate(catalogue, motions, julianDayTT);
#else
    (void)motions, (void)precise, (void)julianDayTT;
#endif
    return catalogue;
}

StarCatalogue starsOfLocalMeanTime(const StarCatalogue& catalogue, const StarMotions& motions, bool precise,
                                   double julianDayLocalMean, double eastLongitude) {
    // The faithful stars do not depend on the moment, so this returns before any time conversion.
    if (!precise) return catalogue;
#ifndef ORRAMUND_WITHOUT_ERFA
    // The precise theory counts in Terrestrial Time, so the local mean time is converted first,
    // using the longitude.
    return starsOfInstant(catalogue, motions, true,
                          precise::momentOfLocalMeanTime(julianDayLocalMean, eastLongitude).terrestrial);
#else
    (void)motions, (void)julianDayLocalMean, (void)eastLongitude;
    return catalogue;
#endif
}

}  // namespace orr
