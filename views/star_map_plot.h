// The star map's picture: the stereographic projection of the catalogue's
// stars, their symbols by magnitude, the two-front plotting order that starts
// at the field centre's right ascension, and the bodies drawn underneath.
#pragma once

#include <array>
#include <cmath>

#include "views/star_projection.h"
#include "views/view_context.h"

namespace orr {

inline constexpr double starHoursToRadians = 0.261845;  // the plot's factor, slightly above pi/12
inline constexpr double starScaleConstant = 53;         // makes W x Z span about 92.5 % of the width

StarProjection starProjectionFor(const DisplayMode& display, const StarField& field, double zoom);

// The start index floor(N a / 2 pi) of a field centre (hours), kept in 0 to N.
int starStartIndex(double fieldRaHours);

// The miss limit floor(N / W) of a base width (a double: it doubles at every turn).
double starMissLimit(double fieldWidth);

// The plotting order: from `start` one front walks up and one down, turning
// after more than `missLimit` misses since the last turn (and doubling the
// limit); every index 0 to N is visited exactly once unless `stop` says so
// after a visit. visit(i) tells whether star i was a miss.
template <class Visit, class Stop>
void walkStarIndices(int start, double missLimit, Visit&& visit, Stop&& stop) {
    constexpr int last = catalogueStars;
    int i = start, lo = start, hi = start, direction = 1;
    double misses = 0;
    for (int visited = 0; visited <= last; ++visited) {
        if (visit(i)) misses += 1;
        (direction < 0 ? lo : hi) = i;
        if (misses > missLimit) {
            direction = -direction;
            misses = 0;
            missLimit *= 2;
        }
        i = direction < 0 ? lo - 1 : hi + 1;
        if (i > last) i = 0;
        if (i < 0) i = last;
        if (stop()) return;
    }
}

// The points of a star of magnitude v, in pixels right and up.
struct StarPoint {
    double brighterThan;  // drawn when the magnitude is below this
    int right, up;
};
inline constexpr std::array<StarPoint, 11> starSymbol = {{
    {HUGE_VAL, 0, 0},
    {4, 1, 0},
    {3, -1, 0},
    {2.3, 0, 1}, {2.3, 0, -1},
    {1.5, 1, 1}, {1.5, -1, -1}, {1.5, -1, 1}, {1.5, 1, -1},
    {0.5, -2, 0}, {0.5, 2, 0},
}};

// Labels, the catalogue's reading the first time, the bodies, then the stars
// nearest the centre first; X stops the plotting after the current star.
void plotStarField(ViewContext& ctx);

// Clears the view rectangle and draws the Sun, the Moon, the planets, the
// comet and Jupiter's moons that fall inside the field, in the sky window's
// plain projection.
void drawBodiesOnStars(ViewContext& ctx);

}  // namespace orr
