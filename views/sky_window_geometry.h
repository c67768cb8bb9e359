// The sky window's arithmetic: the fold of its centre and edge labels over
// the poles, the centring grid on the selected body and the plain projection
// of right ascension and declination into world units.
#pragma once

#include "views/view_state.h"

namespace orr {

// Folds topDec, centreDec and bottomDec back over a pole (a fold of the
// centre turns it 12 hours and swaps the right ascension edges) and brings
// leftRa, centreRa and rightRa into 0 <= value < 24 hours. Ends for every
// double; NaN stays NaN.
void poleFold(SkyFrame& sky);

// Hours brought into 0 <= value < 24 by whole days; NaN and infinities stay.
double wrapHours(double hours);

// The whole number nearest to x, a half going to the even neighbour.
double nearestEven(double x);

struct SkyCentre {
    double raHours;
    double decDegrees;
};

// The centre of a window of this zoom on a body at (α hours, δ degrees): the
// zoom's grid point nearest the body, or the body's own right ascension where
// the grid point would be 24 h (the fold would move it to 0 h, a day away).
SkyCentre centreOnBody(double zoom, double raHours, double decDegrees);

// World position of (α hours, δ degrees) in a window centred on the sky
// window's centre: one hour and 15 degrees are both 100 units, east to the
// left, no wrap at 0 h.
inline double windowXOf(const SkyFrame& sky, double raHours) { return -100 * (raHours - sky.centreRa); }
inline double windowYOf(const SkyFrame& sky, double decDegrees) {
    return 100 * (decDegrees - sky.centreDec) / 15;
}

}  // namespace orr
