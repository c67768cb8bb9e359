// Circles, ellipses and arcs on the graphics adapter's screen: a closed,
// symmetric, 8-connected outline clipped to the view rectangle.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics_adapter.h"

namespace orr {

namespace {
constexpr double twoPi = 2 * std::numbers::pi;
constexpr double angleSlack = 1e-9;  // endpoints given as multiples of pi/2 land on their pixel

// Half the chord of an ellipse with semi-axes `across` and `other` at the
// distance `offset` from its centre along `across`'s axis.
double halfChord(double across, double other, double offset) {
    if (across == 0) return other;
    const double t = offset / across;
    return other * std::sqrt(std::max(0.0, 1 - t * t));
}

// The nearest whole pixel to a distance from the centre, a half going inwards
// (a radius of 5.5 must not put a lone pixel on top of a flat run).
double nearestInward(double distance) { return std::ceil(distance - 0.5); }

// An arc's angles brought into 0 to 2 pi; 2 pi itself stays (a full turn's end).
double normalAngle(double a) {
    if (a >= 0 && a <= twoPi) return a;
    a = std::fmod(a, twoPi);
    return a < 0 ? a + twoPi : a;
}

// Calls visit(d) for the whole distances d = 0 .. floor(radius) from the
// centre c whose column (or row) c - d or c + d lies within lo .. hi.
template <typename Visit>
void forEachDistance(double c, double radius, double lo, double hi, Visit visit) {
    const double reach = std::floor(radius);
    if (c >= lo && c <= hi) {  // both halves may show: each distance once
        const double last = std::min(reach, std::max(hi - c, c - lo));
        for (double d = 0; d <= last; ++d) visit(d);
        return;
    }
    // A centre outside shows one half at most; walk its visible columns, since
    // the distances themselves may be too large to count in.
    const double from = std::max(lo, c - reach), to = std::min(hi, c + reach);
    for (double p = from; p <= to; ++p) visit(std::fabs(p - c));
}

bool onArc(double theta, double start, double end) {
    if (start <= end) {
        for (double t : {theta, theta + twoPi})
            if (t >= start - angleSlack && t <= end + angleSlack) return true;
        return false;
    }
    return theta >= start - angleSlack || theta <= end + angleSlack;
}
}  // namespace

void GraphicsAdapter::drawEllipse(double cx, double cy, double rx, double ry, const std::optional<ArcAngles>& arc) {
    double start = 0, end = twoPi;
    if (arc) {
        if (!std::isfinite(arc->start) || !std::isfinite(arc->end)) return;
        start = normalAngle(arc->start);
        end = normalAngle(arc->end);
    }
    if (figures_.drawnAlready({2, cx, cy, rx, ry, arc ? 1.0 : 0.0, start, end})) return;
    const Plotter out = plotter();
    const View& view = out.view;
    auto put = [&](double px, double py) {
        if (!out.inView(px, py)) return;
        if (arc) {
            double theta = std::atan2(cy - py, px - cx);  // y up, as seen on the screen
            if (theta < 0) theta += twoPi;
            if (!onArc(theta, start, end)) return;
        }
        out.put(px, py);
    };
    // Every column of the ellipse gets its nearest pixel above and below the
    // centre, every row its nearest pixel left and right: together they form
    // an 8-connected outline, mirrored exactly about both axes. The centre is
    // a whole pixel, so the columns cx - d and cx + d share one chord (and the
    // rows likewise); only distances that reach into the view rectangle are
    // visited.
    forEachDistance(cx, rx, view.x1, view.x2, [&](double d) {
        const double h = nearestInward(halfChord(rx, ry, d));
        put(cx - d, cy - h);
        put(cx - d, cy + h);
        if (d != 0) {
            put(cx + d, cy - h);
            put(cx + d, cy + h);
        }
    });
    forEachDistance(cy, ry, view.y1, view.y2, [&](double d) {
        const double w = nearestInward(halfChord(ry, rx, d));
        put(cx - w, cy - d);
        put(cx + w, cy - d);
        if (d != 0) {
            put(cx - w, cy + d);
            put(cx + w, cy + d);
        }
    });
}

void GraphicsAdapter::drawCircle(double x, double y, double radius, std::optional<double> aspect,
                         std::optional<ArcAngles> arc) {
    if (screen_.mode == 0) return;
    double cx = 0, cy = 0;
    if (!toPixel(x, y, cx, cy) || !std::isfinite(radius) || radius < 0) return;
    const double scale = world_.set ? (view_.x2 - view_.x1) / (world_.xRight - world_.xLeft) : 1.0;
    const double r = radius * std::fabs(scale);
    const double a = aspect.value_or(4.0 / 3.0 * screen_.height / screen_.width);
    if (!std::isfinite(r) || std::isnan(a) || a < 0) return;
    const double rx = a <= 1 ? r : r / a;
    const double ry = a <= 1 ? r * a : r;
    drawEllipse(cx, cy, rx, ry, arc);
}

}  // namespace orr
