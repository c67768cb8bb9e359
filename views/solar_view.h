// The solar-system view's picture: the full draw (frame, texts, Sun, equinox
// line, the comet's dotted orbit, orbit centres) and the planet plot.
#pragma once

#include <optional>
#include <vector>

#include "engine/body_table.h"
#include "views/view_context.h"

namespace orr {

// A point of the orbit projected on the ecliptic plane in world units (100
// per AU), x towards the vernal equinox: the radius vector r in world units at
// the angle u from the ascending node, on a plane of node longitude Ω and
// inclination i (radians); the classic rotation of orbital-plane coordinates
// (Meeus, Astronomical Formulae for Calculators), without the height z.
struct PlanePoint {
    double x, y;
};
PlanePoint eclipticPlanePoint(double radius, double uRadians, double nodeRadians, double inclRadians);

// Where a body stands on its orbit for the elements of its row (degrees, AU):
// r = 100·a·(1 − e²)/(1 + e·cos v) world units at u = ω + v. Nothing for an
// orbit that does not reach that anomaly (1 + e·cos v ≤ 0).
std::optional<PlanePoint> orbitPosition(const BodyRow& row);

// The comet's dotted orbit: one point for each true anomaly 0, 0.1, ... 6.2
// radians, leaving out those farther than 1.5·R AU from the Sun.
std::vector<PlanePoint> cometOrbitDots(const BodyRow& comet, double radius);

// Clears and draws the frame, texts, Sun, equinox line and, when shown, the
// comet's dotted orbit; keeps the orbit centres for the planet plots.
void solarFullDraw(ViewContext& ctx);

// Markers and orbit circles for the current BodyTable, over the picture.
void planetPlot(ViewContext& ctx);

}  // namespace orr
