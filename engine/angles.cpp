// Angle helpers of the engine (degrees throughout; radians only at the
// trigonometric functions).
#include "engine/angles.h"

#include <cmath>

namespace orr {

namespace {
// Up to this many steps the range loops step one by one, so that their result
// is exactly that of repeated addition; beyond it the remainder is used.
constexpr int maxSteppedLoop = 4096;

double clampUnit(double x, ErrorLog& log) {
    if (x > 1 || x < -1) {
        log.report(errnum::illegalFunctionCall);
        return x > 1 ? 1.0 : -1.0;
    }
    return x;
}
}  // namespace

double fracPart(double x) { return x - std::trunc(x); }

double minutePart(double x) { return std::trunc(60 * fracPart(x)); }

double asinDeg(double x, ErrorLog& log) {
    x = clampUnit(x, log);
    if (x == 1) return 90;
    if (x == -1) return -90;
    return std::asin(x) * radToDeg;
}

double acosDeg(double x, ErrorLog& log) {
    x = clampUnit(x, log);
    if (x == 0) return 90;
    if (x == 1) return 0;
    if (x == -1) return 180;
    return std::acos(x) * radToDeg;
}

double directionAngle(double y, double x) {
    double angle = std::atan2(y, x) * radToDeg;
    if (angle < 0) angle += 360;
    // A direction a hair below the +x axis rounds to 360 itself; it is 0.
    if (angle >= 360) angle = 0;
    return angle + 0.0;  // no −0
}

void raiseIntoRange(double& value, double lower, double step) {
    if (!(value < lower) || !(step > 0) || !std::isfinite(value) || !std::isfinite(lower)) return;
    if (std::isinf(step)) {
        value += step;
        return;
    }
    if ((lower - value) / step <= maxSteppedLoop) {
        // Bounded as well: a step below the spacing of doubles makes no progress.
        for (int i = 0; i <= 2 * maxSteppedLoop && value < lower; ++i) value += step;
        if (!(value < lower)) return;
    }
    double rest = std::fmod(value - lower, step);  // in (−step, 0]
    value = rest < 0 ? lower + (rest + step) : lower;
    if (value < lower) value = lower;  // rounding of a huge lower bound
}

void lowerIntoRange(double& value, double upper, double step) {
    if (!(value >= upper) || !(step > 0) || !std::isfinite(value) || !std::isfinite(upper)) return;
    if (std::isinf(step)) {
        value -= step;
        return;
    }
    if ((value - upper) / step < maxSteppedLoop) {
        for (int i = 0; i <= 2 * maxSteppedLoop && value >= upper; ++i) value -= step;
        if (!(value >= upper)) return;
    }
    double rest = std::fmod(value - upper, step);  // in [0, step)
    value = upper + (rest - step);
    if (value >= upper) value = std::nextafter(upper, -HUGE_VAL);
}

double hourOfDay(double hours) {
    if (!std::isfinite(hours)) return 0;
    double h = std::fmod(hours, hoursPerDay);
    if (h < 0) h += hoursPerDay;
    if (h >= hoursPerDay || h == 0) return 0;  // a tiny negative rest rounds up to 24; no −0
    return h;
}

double signOf(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace orr
