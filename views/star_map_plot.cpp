// Plotting a star field: labels, catalogue, bodies underneath, then the stars.
#include "views/star_map_plot.h"

#include <numbers>
#include <string>

#include "screenkit/number_template.h"
#include "views/body_symbols.h"
#include "views/jupiter_view.h"
#include "views/sidereal_line.h"
#include "views/sky_window.h"
#include "views/sky_window_geometry.h"
#include "views/star_catalogue.h"
#include "views/view_frame.h"

namespace orr {

namespace {

// Plots one field of the star map from the centre, width and zoom held in the shared map state.
// The edges and labels are worked out first, then the catalogue is read if it is not yet in memory
// and the stars for the moment are chosen. Bodies are drawn before the stars because drawing them
// starts by clearing the view rectangle. The stars are then walked from an index near the field's
// right ascension until the walk runs out of misses or X is pressed.
constexpr int messageRow = 23, messageColumn = 60, valueColumn = 76;
constexpr double symbolMargin = 3;  // pixels: a star this far outside may still touch the rectangle

void writeFieldValues(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    const StarMapState& map = ctx.view.starMap;
    pc.printAt(9, valueColumn, formatTemplate("##.##", {map.centreRa}));
    pc.printAt(11, valueColumn, formatTemplate("###.#", {map.centreDec}));
    // The width on screen, not the one typed: a field of 30 degrees at zoom 2 shows 60.0.
    pc.printAt(13, valueColumn, formatTemplate("###.#", {map.field.fieldWidth * map.zoom}));
}

void setFieldLabels(StarMapState& sky) {
    const StarField& field = sky.field;
    const double shown = field.fieldWidth * sky.zoom;
    sky.centreRa = field.fieldRa;
    sky.centreDec = field.fieldDec;
    // Half the width in degrees, divided by 15 degrees to the hour, is a thirtieth. A 30-degree
    // field reaches one hour to each side, with right ascension growing to the left.
    sky.leftRa = field.fieldRa + shown / 30;
    sky.rightRa = field.fieldRa - shown / 30;
    sky.topDec = field.fieldDec + shown / 2;
    sky.bottomDec = field.fieldDec - shown / 2;
    poleFold(sky);
}

void readCatalogueOnce(ViewContext& ctx) {
    // Only a complete read sets the flag, so after a missing file the next plot comes through here
    // again.
    if (ctx.view.starMap.catalogueLoaded) return;
    Machine& pc = ctx.pc;
    pc.printAt(messageRow, messageColumn, "* READING DATA *");
    loadCatalogue(ctx);
    pc.printAt(messageRow, messageColumn, std::string(17, ' '));
    // Takes away whatever the read left inside the view rectangle; the message row is blanked
    // separately above.
    pc.clearViewRect();
}

// The stars of the moment drawn: the catalogue's own in the faithful theory,
// those of the date where the precise theory filled the table.
void takeStarsOfMoment(ViewContext& ctx) {
    StarMapState& map = ctx.view.starMap;
    const bool precise = ctx.engine.bodies.theory.precise();
    // Loaded only when the precise theory is in use; the loader itself ignores repeated calls.
    if (precise) loadStarMotions(ctx);
    map.shown = starsOfLocalMeanTime(map.catalogue, map.motions, precise, ctx.engine.instant.julianDayLocalMean(ctx.observer.eastLongitude()),
                                     ctx.observer.eastLongitude());
}

// Draws one star's symbol; false when it is a miss (empty, or beyond the
// eastern edge).
class StarPlotter {
public:
    explicit StarPlotter(ViewContext& ctx)
        : pc_(ctx.pc), stars_(ctx.view.starMap.shown), projected_(ctx.view.starMap.projected) {
        const StarProjection projection = starProjectionFor(ctx.display, ctx.view.starMap.field, ctx.view.starMap.zoom);
        // Prepares the projection for the current field and has to run before the first call of
        // at().
        projected_.use(projection, stars_.rightAscension.size());
        // World units in one pixel, as the window runs from -100 to 100: with a half-width of 200
        // pixels this is 0.5.
        pixelX_ = 100 / projection.halfX;
        pixelY_ = 100 / projection.halfY;
    }

    bool miss(int index) {
        const auto i = static_cast<std::size_t>(index);
        const double ra = stars_.rightAscension[i], dec = stars_.declination[i];
        // An entry with both coordinates zero counts as an empty slot.
        if (ra == 0 && dec == 0) return true;
        const WorldPoint at = projected_.at(i, ra, dec);
        if (at.x < -100) return true;
        // A star outside the other edges is not drawn, yet it is no miss either: only empty slots
        // and stars past the eastern edge use up the limit.
        if (nearRectangle(at)) drawSymbol(at, stars_.magnitude[i]);
        return false;
    }

private:
    bool nearRectangle(const WorldPoint& at) const {
        // At 0.5 units to the pixel the limit is 101.5. The left side needs no test here, since
        // miss() has already turned away anything below -100.
        const double limitX = 100 + symbolMargin * pixelX_, limitY = 100 + symbolMargin * pixelY_;
        return at.x <= limitX && at.y >= -limitY && at.y <= limitY;  // false for NaN too
    }
    void drawSymbol(const WorldPoint& at, double magnitude) {
        for (const StarPoint& point : starSymbol) {
            // Smaller magnitudes are brighter, so a bright star passes more thresholds and gets
            // more points.
            if (!(magnitude < point.brighterThan)) break;  // the table runs from faint to bright
            pc_.drawPoint(at.x + point.right * pixelX_, at.y + point.up * pixelY_);
        }
    }

    Machine& pc_;
    const StarCatalogue& stars_;
    ProjectedStars& projected_;
    double pixelX_ = 1, pixelY_ = 1;
};

// Polled during the walk; keys other than X do not interrupt it.
bool stopKey(Machine& pc) {
    const KeyText key = pc.pollKeyBusy();
    return key == "X" || key == "x";
}

}  // namespace

StarProjection starProjectionFor(const DisplayMode& display, const StarField& field, double zoom) {
    const double d = field.fieldDec * std::numbers::pi / 180;
    // The scale falls as zoom rises: doubling zoom halves the pixels per degree and shows twice
    // the width.
    return {field.fieldRa * starHoursToRadians, std::sin(d), std::cos(d),
            display.viewLastX * starScaleConstant / (field.fieldWidth * zoom),
            display.viewHalfX, display.viewHalfY, display.starAspect};
}

int starStartIndex(double fieldRaHours) {
    // Takes a position in the list proportional to right ascension, which suits a catalogue sorted
    // by it. Twelve hours lands near 786, half of 1572.
    const double index = std::floor(catalogueStars * fieldRaHours * starHoursToRadians / (2 * std::numbers::pi));
    // Catches NaN as well as negative values before the cast to int.
    if (!(index >= 0)) return 0;
    if (index > catalogueStars) return catalogueStars;
    return static_cast<int>(index);
}

// Narrow fields tolerate more misses: 52 for a width of 30 degrees, 1572 for a width of 1. The
// caller passes the width without the zoom.
double starMissLimit(double fieldWidth) { return std::floor(catalogueStars / fieldWidth); }

void drawBodiesOnStars(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    StarMapState& map = ctx.view.starMap;
    const double z = map.zoom, wz = map.field.fieldWidth * z;
    pc.clearViewRect();
    const double phaseScale = 1 / z;
    JupiterMoons moons;
    for (int i = 0; i < skyWindowBodies; ++i) {
        const double symbolRadius = skySymbolRadius(i, z);
        // Worked out once, when the loop reaches Jupiter; bodies before it are passed the default
        // value.
        if (i == body::jupiter) moons = galileanMoonsNow(ctx);
        const SkyBodyPlace place = skyBodyPlace(ctx.engine.bodies, i);
        const auto at = static_cast<std::size_t>(i);
        // One hour is 15 degrees, so 3000 here matches the 200 used for declination. In a
        // 30-degree field, a body one hour east of the centre lands at -100, the left edge.
        map.windowX[at] = -(place.raHours - map.field.fieldRa) * 3000 / wz;
        map.windowY[at] = (place.decDegrees - map.field.fieldDec) * 200 / wz;
        // The position is stored before this test, so bodies outside the field have one too. The
        // negated form also skips NaN.
        if (!(std::fabs(map.windowX[at]) <= 100 && std::fabs(map.windowY[at]) <= 100)) continue;
        drawBody(ctx, i, map.windowX[at], map.windowY[at], symbolRadius,
                 {z < 1, phaseScale * symbolRadius * z, 3000 / wz, z}, moons);
    }
}

void plotStarField(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    setWorldWindow100(pc, 1);
    // Comes before the values are written, because they are printed from the centre stored here.
    setFieldLabels(ctx.view.starMap);
    writeFieldValues(ctx);
    writeSkyLabels(ctx, ctx.view.starMap);
    readCatalogueOnce(ctx);
    takeStarsOfMoment(ctx);
    pc.beep();
    drawBodiesOnStars(ctx);
    pc.printAt(messageRow, messageColumn, "* PLOTTING STARS *");
    StarPlotter plotter(ctx);
    const StarField& field = ctx.view.starMap.field;
    // The walk chooses the indices; the first callback draws a star and reports a miss, the second
    // ends the walk early.
    walkStarIndices(starStartIndex(field.fieldRa), starMissLimit(field.fieldWidth),
                    [&plotter](int i) { return plotter.miss(i); }, [&pc] { return stopKey(pc); });
    pc.beep();
    // Eighteen blanks cover the message exactly, and this is reached after an early stop with X as
    // well.
    pc.printAt(messageRow, messageColumn, std::string(18, ' '));
}

}  // namespace orr
