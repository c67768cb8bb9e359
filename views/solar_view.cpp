// The solar-system view as seen from the north pole of the ecliptic: the Sun,
// the equinox line, the planets' orbit circles and markers, Halley's comet.
#include "views/solar_view.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/angles.h"
#include "screenkit/number_template.h"
#include "views/date_line.h"
#include "views/orbit_screen.h"
#include "views/view_frame.h"

namespace orr {

namespace {

// Draws the planets' paths as seen from above the ecliptic, in two passes that share the view
// state. The full draw opens the screen, sets the world window and stores the centre of every
// orbit circle that fits the chosen radius. The planet plot reads those stored centres back, so it
// has to follow a full draw made with the same radius. Both passes turn orbital elements into
// screen positions through one rotation, with 100 world units to the AU.
constexpr double worldPerAu = 100;
constexpr double cometEccentricity = 0.3;  // above this a row is the comet
constexpr int cometDotCount = 63;         // true anomaly 0, 0.1, ... 6.2 radians
constexpr double cometDotsPerRadian = 10;
constexpr int legendColumn = 60, planetLegendRow = 17, noticeRow = 23;

// Sixteen blanks, as wide as the named entries, so every legend covers the same block of six rows.
constexpr std::string_view blankRow = "                ";
// The planet legend for R = 2, R = 10 and every other radius.
constexpr std::array<std::array<std::string_view, 6>, 3> planetLegends = {{
    {"Planets: Mercury", "         Venus  ", "         Earth  ", "         Mars   ", blankRow, blankRow},
    {"Planets: Mercury", "         Venus  ", "         Earth  ", "         Mars   ", "         Jupiter",
     "         Saturn "},
    {"Planets: Jupiter", "         Saturn ", "         Uranus ", "         Neptune", "         Pluto  ", blankRow},
}};

// The comparison is exact: a radius of 2.5 gets the third list, just as 40 does.
const std::array<std::string_view, 6>& planetLegendFor(double radius) {
    if (radius == 2) return planetLegends[0];
    if (radius == 10) return planetLegends[1];
    return planetLegends[2];
}

// Pluto, with an eccentricity near 0.25, stays under the limit; Halley's comet, near 0.97, is well
// over it.
bool isComet(const BodyRow& row) { return row.eccentricity > cometEccentricity; }

// The orbit circle's centre: a·e from the Sun, away from perihelion (the
// direction u = ω of the orbital plane, reversed).
PlanePoint orbitCentre(const BodyRow& row) {
    // A negative radius gives the point opposite to the angle passed, which puts the centre on the
    // far side from perihelion. With all three angles 0, a = 5.2 and e = 0.05, the centre falls at
    // (-26, 0).
    return eclipticPlanePoint(-worldPerAu * row.semiMajorAxis * row.eccentricity,
                              row.perihelionArgument * degToRad, row.nodeLongitude * degToRad,
                              row.inclination * degToRad);
}

void writeSolarTexts(ViewContext& ctx, double radius) {
    Machine& pc = ctx.pc;
    pc.printAt(1, 1, "SOLAR SYSTEM         radius =" + freeNumber(radius) + " A.U.   ");
    pc.printAt(1, 54, "DATE:   ");
    writeDateLine(pc, ctx.observer, ctx.view.shownMoment);
}

void drawSun(Machine& pc, double radius) {
    // The radius grows with the view, so the disc keeps its proportion to the equinox line: 4
    // units at radius 2, 20 at radius 10.
    pc.drawCircle(0, 0, 2 * radius);
    pc.floodFill(-1, 0);  // just left of the centre, off the equinox line
}

}  // namespace

// The inclination shortens only the part at right angles to the node line. With radius 100, u =
// 90°, node 0 and an inclination of 60°, the point is (0, 50).
PlanePoint eclipticPlanePoint(double radius, double u, double node, double incl) {
    return {radius * (std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(incl)),
            radius * (std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(incl))};
}

std::optional<PlanePoint> orbitPosition(const BodyRow& row) {
    const double a = row.semiMajorAxis, e = row.eccentricity, v = row.trueAnomaly * degToRad;
    const double denominator = 1 + e * std::cos(v);
    // Written as a negated test so that NaN is turned away too.
    if (!(denominator > 0)) return std::nullopt;
    // For a = 1 and e = 0.2 this gives 96 / 1.2 = 80 units at perihelion and 96 / 0.8 = 120 at
    // aphelion.
    const double r = worldPerAu * a * (1 - e * e) / denominator;
    return eclipticPlanePoint(r, row.perihelionArgument * degToRad + v, row.nodeLongitude * degToRad,
                              row.inclination * degToRad);
}

std::vector<PlanePoint> cometOrbitDots(const BodyRow& comet, double radius) {
    const double a = comet.semiMajorAxis, e = comet.eccentricity;
    const double node = comet.nodeLongitude * degToRad, incl = comet.inclination * degToRad;
    std::vector<PlanePoint> dots;
    for (int k = 0; k < cometDotCount; ++k) {
        // Counted from perihelion. The last step, 6.2, stops just short of a full turn (6.283), so
        // the first dot is not drawn twice.
        const double nu = k / cometDotsPerRadian;
        const double denominator = 1 + e * std::cos(nu);
        if (!(denominator > 0)) continue;
        const double r = worldPerAu * a * (1 - e * e) / denominator;
        // In world units: at radius 2, dots beyond 300 units (3 AU) are dropped.
        if (!(r <= 150 * radius)) continue;
        dots.push_back(eclipticPlanePoint(r, comet.perihelionArgument * degToRad + nu, node, incl));
    }
    return dots;
}

void solarFullDraw(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    ViewState& view = ctx.view;
    const double radius = view.orbit.radius;
    openOrbitScreen(ctx);
    writeSolarTexts(ctx, radius);
    // Has to come before the first line or circle, whose coordinates are world units; the texts
    // above use rows and columns.
    setWorldWindow100(pc, radius);
    pc.drawLine(0, 0, 99 * radius, 0);  // towards the vernal equinox
    writeOrbitKeyLegend(ctx);
    const auto& legend = planetLegendFor(radius);
    printRows(pc, planetLegendRow, 1, legendColumn, legend);
    // Stays up until planetPlot prints the Halley key over it, a text of the same 15 characters.
    pc.printAt(noticeRow, legendColumn, "* CALCULATING *");
    drawSun(pc, radius);
    for (int n = body::firstRow; n <= body::lastRow; ++n) {
        const BodyRow& row = ctx.engine.bodies.rows[static_cast<std::size_t>(n)];
        if (isComet(row)) {
            if (view.orbit.showHalley)
                for (PlanePoint p : cometOrbitDots(row, radius)) pc.drawPoint(p.x, p.y);
        } else if (row.semiMajorAxis <= 2 * radius) {
            // Centres of orbits beyond the limit keep their old values, which planetPlot never
            // reads because it skips those rows by the same test. At radius 2 the limit is 4 AU:
            // Mars (1.5) is in, Jupiter (5.2) is out.
            PlanePoint c = orbitCentre(row);
            view.orbit.orbitCentreX[static_cast<std::size_t>(n)] = c.x;
            view.orbit.orbitCentreY[static_cast<std::size_t>(n)] = c.y;
        }
    }
}

void planetPlot(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    const ViewState& view = ctx.view;
    const double radius = view.orbit.radius;
    // Markers are solid only while no time step is set; during stepping they are outlines.
    const bool filled = view.interval.stepTotalDays == 0;
    for (int n = body::firstRow; n <= body::lastRow; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const BodyRow& row = ctx.engine.bodies.rows[i];
        // The comet is exempt from the distance limit and depends on its switch alone.
        if (n == body::halley ? !view.orbit.showHalley : row.semiMajorAxis > 2 * radius) continue;
        if (std::optional<PlanePoint> p = orbitPosition(row)) {
            pc.drawCircle(p->x, p->y, 2 * radius);
            // The fill starts at the centre and needs the outline just drawn to stop it.
            if (filled) pc.floodFill(p->x, p->y);
        }
        if (row.eccentricity < cometEccentricity)
            pc.drawCircle(view.orbit.orbitCentreX[i], view.orbit.orbitCentreY[i], worldPerAu * row.semiMajorAxis);
    }
    pc.printAt(noticeRow, legendColumn, !view.orbit.showHalley ? "Show  Halley: H" : "Erase Halley: H");
}

}  // namespace orr
