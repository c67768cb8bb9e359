// The star catalogue as the engine holds it: the places of its J2000 epoch,
// each star's proper motion and parallax where known, and the stars of an
// instant as a theory gives them.
#pragma once

#include <array>

namespace orr {

inline constexpr int catalogueStars = 1572;
inline constexpr double catalogueEpochJulianDayTT = 2451545.0;  // J2000: the epoch and equinox of the places

struct StarCatalogue {
    // Entry 0 stays empty; entries 1 to 1572 are the file's stars in file order.
    std::array<double, catalogueStars + 1> rightAscension{};  // radians
    std::array<double, catalogueStars + 1> declination{};     // radians
    std::array<double, catalogueStars + 1> magnitude{};
};

// A star's motion as the Hipparcos catalogue gives it.
struct StarMotion {
    double rightAscensionMasPerYear = 0;  // times cos δ, milliarcseconds a year
    double declinationMasPerYear = 0;     // milliarcseconds a year
    double parallaxMas = 0;               // milliarcseconds
    bool known = false;
};
using StarMotions = std::array<StarMotion, catalogueStars + 1>;

// The stars of an instant (a TT Julian Day): in the faithful theory the
// catalogue's own numbers; in the precise one the apparent places on the
// true equator and equinox of date (proper motion and parallax where known,
// precession-nutation, the Sun's light deflection and annual aberration).
// Entry 0 and any star at (0, 0), the catalogue's empty entries, stay as
// they are.
StarCatalogue starsOfInstant(const StarCatalogue& catalogue, const StarMotions& motions, bool precise,
                             double julianDayTT);

// The same for a Julian Day of local mean time at an east longitude
// (degrees), the moment the views are drawn for.
StarCatalogue starsOfLocalMeanTime(const StarCatalogue& catalogue, const StarMotions& motions, bool precise,
                                   double julianDayLocalMean, double eastLongitude);

}  // namespace orr
