// The 43 terms: multiples of the mean longitudes of Jupiter, Saturn and Pluto,
// with sine and cosine amplitudes in longitude and latitude (1e-6 degree) and
// radius (1e-7 AU).
#include "engine/precise/pluto_series.h"

#include <array>
#include <cmath>

namespace orr::precise {

namespace {
// The whole numbers j, s and p multiply the longitudes of Jupiter, Saturn and Pluto to form one
// angle; its sine and cosine then feed all three coordinates.
struct PlutoTerm {
    int j, s, p;
    double lonSin, lonCos, latSin, latCos, radSin, radCos;
};

// The rows with j = s = 0 are harmonics of Pluto's own longitude and carry the largest amplitudes:
// −19799805 in the first row is about −19.8 degrees. The amplitudes stay in the table's units
// until the sums are scaled at the end of plutoEclipticPlace.
constexpr std::array<PlutoTerm, 43> terms = {{
    {0, 0, 1, -19799805, 19850055, -5452852, -14974862, 66865439, 68951812},
    {0, 0, 2, 897144, -4954829, 3527812, 1672790, -11827535, -332538},
    {0, 0, 3, 611149, 1211027, -1050748, 327647, 1593179, -1438890},
    {0, 0, 4, -341243, -189585, 178690, -292153, -18444, 483220},
    {0, 0, 5, 129287, -34992, 18650, 100340, -65977, -85431},
    {0, 0, 6, -38164, 30893, -30697, -25823, 31174, -6032},
    {0, 1, -1, 20442, -9987, 4878, 11248, -5794, 22161},
    {0, 1, 0, -4063, -5071, 226, -64, 4601, 4032},
    {0, 1, 1, -6016, -3336, 2030, -836, -1729, 234},
    {0, 1, 2, -3956, 3039, 69, -604, -415, 702},
    {0, 1, 3, -667, 3572, -247, -567, 239, 723},
    {0, 2, -2, 1276, 501, -57, 1, 67, -67},
    {0, 2, -1, 1152, -917, -122, 175, 1034, -451},
    {0, 2, 0, 630, -1277, -49, -164, -129, 504},
    {1, -1, 0, 2571, -459, -197, 199, 480, -231},
    {1, -1, 1, 899, -1449, -25, 217, 2, -441},
    {1, 0, -3, -1016, 1043, 589, -248, -3359, 265},
    {1, 0, -2, -2343, -1012, -269, 711, 7856, -7832},
    {1, 0, -1, 7042, 788, 185, 193, 36, 45763},
    {1, 0, 0, 1199, -338, 315, 807, 8663, 8547},
    {1, 0, 1, 418, -67, -130, -43, -809, -769},
    {1, 0, 2, 120, -274, 5, 3, 263, -144},
    {1, 0, 3, -60, -159, 2, 17, -126, 32},
    {1, 0, 4, -82, -29, 2, 5, -35, -16},
    {1, 1, -3, -36, -29, 2, 3, -19, -4},
    {1, 1, -2, -40, 7, 3, 1, -15, 8},
    {1, 1, -1, -14, 22, 2, -1, -4, 12},
    {1, 1, 0, 4, 13, 1, -1, 5, 6},
    {1, 1, 1, 5, 2, 0, -1, 3, 1},
    {1, 1, 3, -1, 0, 0, 0, 6, -2},
    {2, 0, -6, 2, 0, 0, -2, 2, 2},
    {2, 0, -5, -4, 5, 2, 2, -2, -2},
    {2, 0, -4, 4, -7, -7, 0, 14, 13},
    {2, 0, -3, 14, 24, 10, -8, -63, 13},
    {2, 0, -2, -49, -34, -3, 20, 136, -236},
    {2, 0, -1, 163, -48, 6, 5, 273, 1065},
    {2, 0, 0, 9, -24, 14, 17, 251, 149},
    {2, 0, 1, -4, 1, -2, 0, -25, -9},
    {2, 0, 2, -3, 1, 0, 0, 9, -2},
    {2, 0, 3, 1, 3, 0, 0, -8, 7},
    {3, 0, -2, -3, -1, 0, 1, 2, -10},
    {3, 0, -1, 5, -3, 0, 0, 19, 35},
    {3, 0, 0, 0, 0, 1, 0, 10, 3},
}};

constexpr double degree = 3.14159265358979323846 / 180;
}  // namespace

// The end day itself is outside, and a NaN day fails both comparisons and counts as out of reach.
bool plutoSeriesReaches(double day) { return day >= plutoSeriesFirstDay && day < plutoSeriesEndDay; }

// t counts Julian centuries from J2000. The range is not checked here, so callers ask
// plutoSeriesReaches first.
EclipticPlace plutoEclipticPlace(double day) {
    const double t = (day - 2451545.0) / 36525;
    const double jupiter = 34.35 + 3034.9057 * t, saturn = 50.08 + 1222.1138 * t, pluto = 238.96 + 144.96 * t;
    double lon = 0, lat = 0, rad = 0;
    for (const PlutoTerm& term : terms) {
        // The angle is summed in degrees and may be negative or exceed a full turn, which sine and
        // cosine accept. At t = 0 the row {1, 0, -1} gives 34.35 − 238.96 = −204.61 degrees.
        const double a = (term.j * jupiter + term.s * saturn + term.p * pluto) * degree;
        const double s = std::sin(a), c = std::cos(a);
        lon += term.lonSin * s + term.lonCos * c;
        lat += term.latSin * s + term.latCos * c;
        rad += term.radSin * s + term.radCos * c;
    }
    // Just the longitude has a part that grows with time. Its constant 238.958116 is distinct from
    // the 238.96 used in the angles, so the two must not be merged. The longitude is not reduced
    // to 0 … 360: at t = 0.9 it is about 369.4 before the periodic terms.
    return {238.958116 + 144.96 * t + lon * 1e-6, -3.908239 + lat * 1e-6, 40.7241346 + rad * 1e-7};
}

// The turn onto the equator puts Pluto on the same axes as the other heliocentric vectors, so that
// the Earth's position can be subtracted from it.
Vec3 plutoHeliocentric(double day) {
    const EclipticPlace place = plutoEclipticPlace(day);
    return eclipticJ2000ToEquatorial(fromSpherical(place.longitude * degree, place.latitude * degree, place.radius));
}

}  // namespace orr::precise
