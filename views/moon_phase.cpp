// The Moon's phase: terminator by the size of the illuminated fraction and
// the fill of the lit side.
#include "views/moon_phase.h"

#include <array>
#include <cmath>
#include <numbers>

namespace orr {

namespace {

constexpr double newMoonLimit = 0.03;   // up to here the outline alone
constexpr double fullMoonLimit = 0.97;  // from here a filled disc

// One half-ellipse terminator: used while the size of the fraction is below
// `edge` or above 1 - edge. Its radius is radiusFactor x rho, further times
// the mode's phase radius or phase aspect factor where marked; its aspect is
// aspectFactor x the mode's phase aspect factor.
struct TerminatorRow {
    double edge;
    double radiusFactor;
    bool timesPhaseRadius;
    bool timesPhaseAspect;
    double aspectFactor;
};

constexpr std::array<TerminatorRow, 4> terminatorTable = {{
    {0.1, 0.805, false, false, 0.52},
    {0.2, 1.0, true, false, 0.7},
    {0.3, 0.425, false, true, 1.04},
    {0.4, 0.425, false, true, 2.1},
}};

struct Ellipse {
    double radius;  // the circle call's radius: horizontal, or vertical when aspect > 1
    double aspect;  // vertical to horizontal radius on the screen
};

double horizontalRadius(const Ellipse& e) { return e.aspect > 1 ? e.radius / e.aspect : e.radius; }
double verticalRadius(const Ellipse& e) { return e.aspect > 1 ? e.radius : e.radius * e.aspect; }

// The aspect of a true circle on the 4:3 picture, as the outline is drawn.
double outlineAspect(const DisplayMode& display) {
    return 4.0 / 3.0 * display.screenHeight / display.screenWidth;
}

// The outline's vertical radius in vertical world units. The views' world
// windows span as much in y as in x, so the ratio of the scales is that of
// the view rectangle's pixel spans; it makes the picture's 4:3 circle a
// little taller (about 2.5 %) than a radius measured along y.
double outlineHeightInY(const DisplayMode& display, double rho) {
    const double columns = display.viewRight - 1;
    const double rows = display.viewBottom - viewTopPixel(display);
    if (!(columns > 0 && rows > 0)) return rho;
    return rho * outlineAspect(display) * columns / rows;
}

// A terminator shorter than the disc would leave a gap at the top and the
// bottom through which the fill runs round it; it is stretched to the disc's
// height, keeping its width, so that the lit part is always bounded.
Ellipse reachingOutline(Ellipse e, double discHeight) {
    if (!(verticalRadius(e) < discHeight)) return e;
    const double across = horizontalRadius(e);
    const double aspect = discHeight / across;
    return {aspect > 1 ? discHeight : across, aspect};
}

ArcAngles terminatorHalf(double k, double latitude) {
    constexpr double up = std::numbers::pi / 2, down = 3 * std::numbers::pi / 2;
    const bool leftHalf = k > 0.5 || (k > -0.5 && k <= 0);
    ArcAngles arc = leftHalf ? ArcAngles{up, down} : ArcAngles{down, up};
    if (latitude < 0) arc = {arc.end, arc.start};
    return arc;
}

void drawTerminator(Machine& pc, const DisplayMode& display, const MoonPhaseScene& moon) {
    const double size = std::fabs(moon.fraction);
    for (const TerminatorRow& row : terminatorTable) {
        if (size < row.edge || size > 1 - row.edge) {
            double radius = row.radiusFactor * moon.rho;
            if (row.timesPhaseRadius) radius *= display.phaseRadiusFactor;
            if (row.timesPhaseAspect) radius *= display.phaseAspectFactor;
            const Ellipse e = reachingOutline({radius, row.aspectFactor * display.phaseAspectFactor},
                                              moon.rho * outlineAspect(display));
            pc.drawCircle(moon.x, moon.y, e.radius, e.aspect, terminatorHalf(moon.fraction, moon.latitude));
            return;
        }
    }
    // The diameter, too, runs the disc's full height so that the fill cannot
    // pass round its ends.
    const double half = outlineHeightInY(display, moon.rho);
    pc.drawLine(moon.x, moon.y - half, moon.x, moon.y + half);
}

}  // namespace

void drawMoonPhase(Machine& pc, const DisplayMode& display, const MoonPhaseScene& moon) {
    const double size = std::fabs(moon.fraction);
    if (!std::isfinite(size) || size <= newMoonLimit) return;
    if (size >= fullMoonLimit) {
        pc.floodFill(moon.x, moon.y);
        return;
    }
    drawTerminator(pc, display, moon);
    const double seedFactor = display.modeNumber == "2" && moon.zoom == 1 ? 0.8 : 0.9;
    const double side = moon.latitude < 0 ? -1 : 1;
    const double d = side * seedFactor * moon.rho;
    pc.floodFill(moon.fraction > 0 ? moon.x + d : moon.x - d, moon.y);
}

}  // namespace orr
