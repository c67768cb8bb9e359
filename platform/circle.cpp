// Circles, ellipses and arcs on the machine's graphics screen: a closed,
// symmetric, 8-connected outline clipped to the view rectangle.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/machine.h"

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

bool onArc(double theta, double start, double end) {
    if (start <= end) {
        for (double t : {theta, theta + twoPi})
            if (t >= start - angleSlack && t <= end + angleSlack) return true;
        return false;
    }
    return theta >= start - angleSlack || theta <= end + angleSlack;
}
}  // namespace

void Machine::drawEllipse(double cx, double cy, double rx, double ry, const std::optional<ArcAngles>& arc) {
    double start = 0, end = twoPi;
    if (arc) {
        if (!std::isfinite(arc->start) || !std::isfinite(arc->end)) return;
        start = normalAngle(arc->start);
        end = normalAngle(arc->end);
    }
    auto put = [&](double px, double py) {
        if (py < view_.y1 || py > view_.y2 || px < view_.x1 || px > view_.x2) return;
        if (arc) {
            double theta = std::atan2(cy - py, px - cx);  // y up, as seen on the screen
            if (theta < 0) theta += twoPi;
            if (!onArc(theta, start, end)) return;
        }
        setPixel(static_cast<int>(px), static_cast<int>(py), ink_);
    };
    // Every column of the ellipse gets its nearest pixel above and below the
    // centre, every row its nearest pixel left and right: together they form
    // an 8-connected outline, mirrored exactly about both axes. Only columns
    // and rows inside the view rectangle are visited.
    const double x0 = std::max<double>(view_.x1, std::ceil(cx - rx));
    const double x1 = std::min<double>(view_.x2, std::floor(cx + rx));
    for (double px = x0; px <= x1; ++px) {
        const double h = nearestInward(halfChord(rx, ry, std::fabs(px - cx)));
        put(px, cy - h);
        put(px, cy + h);
    }
    const double y0 = std::max<double>(view_.y1, std::ceil(cy - ry));
    const double y1 = std::min<double>(view_.y2, std::floor(cy + ry));
    for (double py = y0; py <= y1; ++py) {
        const double w = nearestInward(halfChord(ry, rx, std::fabs(py - cy)));
        put(cx - w, py);
        put(cx + w, py);
    }
}

void Machine::drawCircle(double x, double y, double radius, std::optional<double> aspect,
                         std::optional<ArcAngles> arc) {
    if (mode_ == 0) return;
    double cx = 0, cy = 0;
    if (!toPixel(x, y, cx, cy) || !std::isfinite(radius) || radius < 0) return;
    const double scale = world_.set ? (view_.x2 - view_.x1) / (world_.xRight - world_.xLeft) : 1.0;
    const double r = radius * std::fabs(scale);
    const double a = aspect.value_or(4.0 / 3.0 * height_ / width_);
    if (!std::isfinite(r) || std::isnan(a) || a < 0) return;
    const double rx = a <= 1 ? r : r / a;
    const double ry = a <= 1 ? r * a : r;
    drawEllipse(cx, cy, rx, ry, arc);
}

}  // namespace orr
