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

constexpr int messageRow = 23, messageColumn = 60, valueColumn = 76;
constexpr double symbolMargin = 3;  // pixels: a star this far outside may still touch the rectangle

void writeFieldValues(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    const SkyWindow& sky = ctx.view.sky;
    pc.printAt(9, valueColumn, formatTemplate("##.##", {sky.centreRa}));
    pc.printAt(11, valueColumn, formatTemplate("###.#", {sky.centreDec}));
    pc.printAt(13, valueColumn, formatTemplate("###.#", {ctx.view.field.fieldWidth * ctx.view.zoom}));
}

void setFieldLabels(ViewState& view) {
    SkyWindow& sky = view.sky;
    const StarField& field = view.field;
    const double shown = field.fieldWidth * view.zoom;
    sky.centreRa = field.fieldRa;
    sky.centreDec = field.fieldDec;
    sky.leftRa = field.fieldRa + shown / 30;
    sky.rightRa = field.fieldRa - shown / 30;
    sky.topDec = field.fieldDec + shown / 2;
    sky.bottomDec = field.fieldDec - shown / 2;
    poleFold(sky);
}

void readCatalogueOnce(ViewContext& ctx) {
    if (ctx.view.catalogueLoaded) return;
    Machine& pc = ctx.pc;
    pc.printAt(messageRow, messageColumn, "* READING DATA *");
    loadCatalogue(ctx);
    pc.printAt(messageRow, messageColumn, std::string(17, ' '));
    pc.clearViewRect();
}

// Draws one star's symbol; false when it is a miss (empty, or beyond the
// eastern edge).
class StarPlotter {
public:
    explicit StarPlotter(ViewContext& ctx)
        : pc_(ctx.pc), stars_(ctx.view.catalogue),
          projection_(starProjectionFor(ctx.display, ctx.view.field, ctx.view.zoom)),
          pixelX_(100 / projection_.halfX), pixelY_(100 / projection_.halfY) {}

    bool miss(int index) {
        const auto i = static_cast<std::size_t>(index);
        const double ra = stars_.rightAscension[i], dec = stars_.declination[i];
        if (ra == 0 && dec == 0) return true;
        const WorldPoint at = projectStar(projection_, ra, dec);
        if (at.x < -100) return true;
        if (nearRectangle(at)) drawSymbol(at, stars_.magnitude[i]);
        return false;
    }

private:
    bool nearRectangle(const WorldPoint& at) const {
        const double limitX = 100 + symbolMargin * pixelX_, limitY = 100 + symbolMargin * pixelY_;
        return at.x <= limitX && at.y >= -limitY && at.y <= limitY;  // false for NaN too
    }
    void drawSymbol(const WorldPoint& at, double magnitude) {
        for (const StarPoint& point : starSymbol) {
            if (!(magnitude < point.brighterThan)) break;  // the table runs from faint to bright
            pc_.drawPoint(at.x + point.right * pixelX_, at.y + point.up * pixelY_);
        }
    }

    Machine& pc_;
    const StarCatalogue& stars_;
    StarProjection projection_;
    double pixelX_, pixelY_;
};

bool stopKey(Machine& pc) {
    const KeyText key = pc.pollKeyBusy();
    return key == "X" || key == "x";
}

}  // namespace

StarProjection starProjectionFor(const DisplayMode& display, const StarField& field, double zoom) {
    const double d = field.fieldDec * std::numbers::pi / 180;
    return {field.fieldRa * starHoursToRadians, std::sin(d), std::cos(d),
            display.viewLastX * starScaleConstant / (field.fieldWidth * zoom),
            display.viewHalfX, display.viewHalfY, display.starAspect};
}

int starStartIndex(double fieldRaHours) {
    const double index = std::floor(catalogueStars * fieldRaHours * starHoursToRadians / (2 * std::numbers::pi));
    if (!(index >= 0)) return 0;
    if (index > catalogueStars) return catalogueStars;
    return static_cast<int>(index);
}

double starMissLimit(double fieldWidth) { return std::floor(catalogueStars / fieldWidth); }

void drawBodiesOnStars(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    ViewState& view = ctx.view;
    SkyWindow& sky = view.sky;
    const double z = view.zoom, wz = view.field.fieldWidth * z;
    pc.clearViewRect();
    view.phaseScale = 1 / z;
    for (int i = 0; i < skyWindowBodies; ++i) {
        sky.symbolRadius = skySymbolRadius(i, z);
        if (i == body::jupiter) {
            view.computeOnly = true;
            computeAndDrawJupiterMoons(ctx);
            view.computeOnly = false;
        }
        const SkyBodyPlace place = skyBodyPlace(ctx.engine.bodies, i);
        const auto at = static_cast<std::size_t>(i);
        sky.windowX[at] = -(place.raHours - view.field.fieldRa) * 3000 / wz;
        sky.windowY[at] = (place.decDegrees - view.field.fieldDec) * 200 / wz;
        if (!(std::fabs(sky.windowX[at]) <= 100 && std::fabs(sky.windowY[at]) <= 100)) continue;
        drawBody(ctx, i, sky.windowX[at], sky.windowY[at], sky.symbolRadius,
                 {z < 1, view.phaseScale * sky.symbolRadius * z, 3000 / wz});
    }
}

void plotStarField(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    setWorldWindow100(pc, 1);
    setFieldLabels(ctx.view);
    writeFieldValues(ctx);
    writeSkyLabels(ctx);
    readCatalogueOnce(ctx);
    pc.beep();
    drawBodiesOnStars(ctx);
    pc.printAt(messageRow, messageColumn, "* PLOTTING STARS *");
    StarPlotter plotter(ctx);
    walkStarIndices(starStartIndex(ctx.view.field.fieldRa), starMissLimit(ctx.view.field.fieldWidth),
                    [&plotter](int i) { return plotter.miss(i); }, [&pc] { return stopKey(pc); });
    pc.beep();
    pc.printAt(messageRow, messageColumn, std::string(18, ' '));
}

}  // namespace orr
