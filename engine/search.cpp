// Sampling at the quantity's step, then refinement: a sign change between two
// samples is closed in by regula falsi (the Illinois variant, with bisection
// whenever it stalls); a turn of three samples is closed in on the sign of
// the quantity's slope, and where the turn is towards the value the turn's
// own value tells whether two crossings hide between the samples.
#include "engine/search.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orr {

namespace {

constexpr int maxRefinementSteps = 200;  // far more than 1 ms ever needs from a finite bracket
constexpr double slopeFraction = 0.01;   // half-width of the slope's difference, in steps
constexpr double goldenSection = 0.6180339887498949;

struct Sample {
    double t = 0;
    double d = 0;  // the quantity less the value (for an angle, brought into −180 … 180)
    bool finite = false;
};

bool above(double d) { return d >= 0; }

class Curve {
public:
    Curve(const SearchQuantity& quantity, double value) : quantity_(quantity), value_(value) {}

    double offset(double t) const {
        const double d = quantity_.at(t) - value_;
        return quantity_.angleDegrees ? std::remainder(d, 360.0) : d;
    }
    Sample sample(double t) const {
        const double d = offset(t);
        return {t, d, std::isfinite(d)};
    }
    // The change from a to b: for an angle the short way round.
    double change(double a, double b) const {
        return quantity_.angleDegrees ? std::remainder(b - a, 360.0) : b - a;
    }
    // Two samples on one unbroken stretch of the curve.
    bool joined(const Sample& a, const Sample& b) const {
        return a.finite && b.finite && (!quantity_.angleDegrees || std::fabs(b.d - a.d) <= 180);
    }
    double slope(double t, double halfWidth) const { return change(offset(t - halfWidth), offset(t + halfWidth)); }

private:
    const SearchQuantity& quantity_;
    double value_;
};

// The root of f between a and b, where f(a) and f(b) lie on either side of 0.
template <class F>
double refineRoot(const F& f, double a, double fa, double b, double fb) {
    int kept = 0;  // −1: a was kept last step, +1: b was
    double widthBefore = b - a;
    for (int step = 0; step < maxRefinementSteps && b - a > searchTolerance; ++step) {
        double x = a + (b - a) * fa / (fa - fb);
        if (step % 3 == 2) {
            if (b - a > widthBefore / 2) x = (a + b) / 2;  // stalled: halve instead
            widthBefore = b - a;
        }
        // Never closer to an end than half the tolerance, so the bracket closes.
        x = std::clamp(x, a + searchTolerance / 2, b - searchTolerance / 2);
        if (!(x > a && x < b)) break;  // the instants are too large to part further
        const double fx = f(x);
        if (!std::isfinite(fx)) break;
        if (above(fx) == above(fb)) {
            b = x, fb = fx;
            if (kept == -1) fa /= 2;
            kept = -1;
        } else {
            a = x, fa = fx;
            if (kept == 1) fb /= 2;
            kept = 1;
        }
    }
    return (a + b) / 2;
}

// The instant of the largest `sense`·f between a and b (one turn), by golden section.
template <class F>
double goldenTurn(const F& f, double a, double b, double sense) {
    double c = b - goldenSection * (b - a), d = a + goldenSection * (b - a);
    double fc = sense * f(c), fd = sense * f(d);
    for (int step = 0; step < maxRefinementSteps && b - a > searchTolerance; ++step) {
        if (fc >= fd) {
            b = d, d = c, fd = fc;
            c = b - goldenSection * (b - a);
            fc = sense * f(c);
        } else {
            a = c, c = d, fc = fd;
            d = a + goldenSection * (b - a);
            fd = sense * f(d);
        }
    }
    return (a + b) / 2;
}

// The instant of a turn of the curve between samples a and b (a maximum for
// sense +1, a minimum for −1): where its slope changes sign, or, when the
// slope at the ends does not show the turn, by golden section.
double refineTurn(const Curve& curve, double a, double b, double sense, double step) {
    const double halfWidth = std::max(step * slopeFraction, 10 * searchTolerance);
    auto slope = [&](double t) { return sense * curve.slope(t, halfWidth); };
    const double sa = slope(a), sb = slope(b);
    if (std::isfinite(sa) && std::isfinite(sb) && sa > 0 && sb < 0) return refineRoot(slope, a, sa, b, sb);
    return goldenTurn([&](double t) { return curve.offset(t); }, a, b, sense);
}

// +1 where the middle sample is a maximum of the three, −1 a minimum, else 0.
int turnOf(const Curve& curve, const Sample& s0, const Sample& s1, const Sample& s2) {
    if (!curve.joined(s0, s1) || !curve.joined(s1, s2)) return 0;
    const double rise = curve.change(s0.d, s1.d), next = curve.change(s1.d, s2.d);
    if (rise > 0 && next <= 0) return 1;
    if (rise < 0 && next >= 0) return -1;
    return 0;
}

// The sampling grid: the span's ends exactly, one sample more on either side
// so that turns and crossings at the very ends are seen.
struct Grid {
    double first = 0, spacing = 0, last = 0;
    long long count = 0;  // intervals inside the span
    double at(long long k) const { return k == count ? last : first + static_cast<double>(k) * spacing; }
};

bool makeGrid(const SearchQuantity& quantity, InstantSpan span, Grid& grid) {
    const double first = span.firstJulianDayTT, last = span.lastJulianDayTT, step = quantity.stepDays;
    if (!std::isfinite(first) || !std::isfinite(last) || !(last >= first)) return false;
    if (!std::isfinite(step) || !(step > 0) || !quantity.at) return false;
    const double intervals = std::max(1.0, std::ceil((last - first) / step));
    if (!(intervals <= maxSearchSamples)) throw std::length_error("search span too long for its sampling step");
    grid.first = first;
    grid.last = last;
    grid.count = static_cast<long long>(intervals);
    grid.spacing = last > first ? (last - first) / intervals : step;
    return true;
}

bool inside(double t, InstantSpan span) { return t >= span.firstJulianDayTT && t <= span.lastJulianDayTT; }

// Walks the grid with three samples in hand; `visit(s0, s1, s2)` sees every
// window of three in time order.
template <class Visit>
void walk(const Curve& curve, const Grid& grid, const Visit& visit) {
    Sample s0 = curve.sample(grid.at(-1)), s1 = curve.sample(grid.at(0));
    for (long long k = 1; k <= grid.count + 1; ++k) {
        const Sample s2 = curve.sample(grid.at(k));
        visit(s0, s1, s2);
        s0 = s1;
        s1 = s2;
    }
}

}  // namespace

std::vector<double> findCrossings(const SearchQuantity& quantity, double value, InstantSpan span) {
    std::vector<double> found;
    Grid grid;
    if (!std::isfinite(value) || !makeGrid(quantity, span, grid)) return found;
    const Curve curve(quantity, value);
    auto offset = [&](double t) { return curve.offset(t); };
    auto keep = [&](double t) {
        if (inside(t, span)) found.push_back(t);
    };
    auto crossing = [&](const Sample& a, const Sample& b) {
        if (curve.joined(a, b) && above(a.d) != above(b.d)) keep(refineRoot(offset, a.t, a.d, b.t, b.d));
    };
    bool firstWindow = true;
    walk(curve, grid, [&](const Sample& s0, const Sample& s1, const Sample& s2) {
        if (firstWindow) crossing(s0, s1);
        firstWindow = false;
        crossing(s1, s2);
        const int turn = turnOf(curve, s0, s1, s2);
        // A turn towards the value, all three samples on one side of it.
        if (turn == 0 || above(s0.d) != above(s1.d) || above(s1.d) != above(s2.d)) return;
        if ((turn > 0) == above(s1.d)) return;
        const double t = refineTurn(curve, s0.t, s2.t, turn, grid.spacing);
        const Sample peak = curve.sample(t);
        if (!peak.finite || above(peak.d) == above(s1.d)) return;
        keep(refineRoot(offset, s0.t, s0.d, peak.t, peak.d));
        keep(refineRoot(offset, peak.t, peak.d, s2.t, s2.d));
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<Extremum> findExtrema(const SearchQuantity& quantity, InstantSpan span) {
    std::vector<Extremum> found;
    Grid grid;
    if (!makeGrid(quantity, span, grid)) return found;
    const Curve curve(quantity, 0);
    walk(curve, grid, [&](const Sample& s0, const Sample& s1, const Sample& s2) {
        const int turn = turnOf(curve, s0, s1, s2);
        if (turn == 0) return;
        const double t = refineTurn(curve, s0.t, s2.t, turn, grid.spacing);
        const double v = quantity.at(t);
        if (inside(t, span) && std::isfinite(v)) found.push_back({t, v, turn > 0});
    });
    // Two turns in neighbouring windows may refine to either order.
    std::sort(found.begin(), found.end(),
              [](const Extremum& a, const Extremum& b) { return a.julianDayTT < b.julianDayTT; });
    return found;
}

}  // namespace orr
