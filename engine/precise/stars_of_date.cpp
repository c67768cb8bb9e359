// One set of astrometry parameters for the instant, then eraAtciq per star.
#include "engine/precise/stars_of_date.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace orr::precise {

namespace {
constexpr double masToRadians = ERFA_DAS2R / 1000;
}  // namespace

StarCatalogue starsOfDate(const StarCatalogue& catalogue, const StarMotions& motions, double julianDayTT) {
    StarCatalogue stars = catalogue;
    if (!std::isfinite(julianDayTT)) return stars;
    eraASTROM astrom;
    double equationOfOrigins = 0;
    eraApci13(julianDayTT, 0, &astrom, &equationOfOrigins);
    for (std::size_t i = 1; i < stars.rightAscension.size(); ++i) {
        const double ra = catalogue.rightAscension[i], dec = catalogue.declination[i];
        if (ra == 0 && dec == 0) continue;  // an empty entry stays empty for the plotter
        const StarMotion& m = motions[i];
        const double cosDec = std::cos(dec);
        // ERFA takes the motion in right ascension as dα/dt, not times cos δ.
        const double pmRa = m.known && cosDec > 1e-9 ? m.rightAscensionMasPerYear * masToRadians / cosDec : 0;
        const double pmDec = m.known ? m.declinationMasPerYear * masToRadians : 0;
        const double parallax = m.known && m.parallaxMas > 0 ? m.parallaxMas / 1000 : 0;  // arcseconds
        double ri = 0, di = 0;
        eraAtciq(ra, dec, pmRa, pmDec, parallax, 0, &astrom, &ri, &di);
        stars.rightAscension[i] = eraAnp(ri - equationOfOrigins);
        stars.declination[i] = di;
    }
    return stars;
}

}  // namespace orr::precise
