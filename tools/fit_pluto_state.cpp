// Fits the heliocentric state of Pluto at J2000 that, integrated under the Sun
// and the planets, follows its periodic series (Chapront and Francou, good to
// 0.5" from 1885 to 2099) most closely: Gauss-Newton on the six numbers, the
// partial derivatives by differences. Prints the state for plutoAtJ2000 in
// engine/precise/integrated_orbit.cpp. Built and run by tools/fit_pluto_state.sh.
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/precise/integrated_orbit.h"
#include "engine/precise/pluto_series.h"

using namespace orr::precise;

namespace {
constexpr double j2000 = 2451545.0;
constexpr int parameters = 6;

std::vector<double> residuals(const std::array<double, parameters>& x, const std::vector<double>& days) {
    const PlanetState start{{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
    const std::vector<Vec3> path = integratedPath(j2000, start, days);
    std::vector<double> r;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Vec3 d = path[i] - plutoHeliocentric(days[i]);
        r.insert(r.end(), d.begin(), d.end());
    }
    return r;
}

// Solves the 6 × 6 normal equations by Gaussian elimination with pivoting.
std::array<double, parameters> solve(std::array<std::array<double, parameters + 1>, parameters> m) {
    for (int c = 0; c < parameters; ++c) {
        int pivot = c;
        for (int r = c + 1; r < parameters; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
        std::swap(m[c], m[pivot]);
        for (int r = 0; r < parameters; ++r) {
            if (r == c) continue;
            const double f = m[r][c] / m[c][c];
            for (int k = c; k <= parameters; ++k) m[r][k] -= f * m[c][k];
        }
    }
    std::array<double, parameters> x{};
    for (int c = 0; c < parameters; ++c) x[c] = m[c][parameters] / m[c][c];
    return x;
}
}  // namespace

int main() {
    std::vector<double> days;
    for (double d = plutoSeriesFirstDay; d < plutoSeriesEndDay; d += 100) days.push_back(d);
    const Vec3 p = plutoHeliocentric(j2000);
    const Vec3 v = 0.5 * (plutoHeliocentric(j2000 + 1) - plutoHeliocentric(j2000 - 1));
    std::array<double, parameters> x = {p[0], p[1], p[2], v[0], v[1], v[2]};
    const std::array<double, parameters> steps = {1e-6, 1e-6, 1e-6, 1e-9, 1e-9, 1e-9};
    for (int iteration = 0; iteration < 4; ++iteration) {
        const std::vector<double> r0 = residuals(x, days);
        std::vector<std::vector<double>> jacobian;
        for (int k = 0; k < parameters; ++k) {
            std::array<double, parameters> moved = x;
            moved[k] += steps[k];
            const std::vector<double> r = residuals(moved, days);
            std::vector<double> column;
            for (std::size_t i = 0; i < r.size(); ++i) column.push_back((r[i] - r0[i]) / steps[k]);
            jacobian.push_back(column);
        }
        std::array<std::array<double, parameters + 1>, parameters> normal{};
        for (int a = 0; a < parameters; ++a) {
            for (int b = 0; b < parameters; ++b)
                for (std::size_t i = 0; i < r0.size(); ++i) normal[a][b] += jacobian[a][i] * jacobian[b][i];
            for (std::size_t i = 0; i < r0.size(); ++i) normal[a][parameters] -= jacobian[a][i] * r0[i];
        }
        const std::array<double, parameters> dx = solve(normal);
        for (int k = 0; k < parameters; ++k) x[k] += dx[k];
        double worst = 0;
        for (std::size_t i = 0; i < r0.size(); i += 3)
            worst = std::fmax(worst, std::hypot(r0[i], r0[i + 1], r0[i + 2]));
        std::fprintf(stderr, "iteration %d: largest residual %.3e AU before the step\n", iteration, worst);
    }
    std::printf("{{%.17g, %.17g, %.17g}, {%.17g, %.17g, %.17g}}\n", x[0], x[1], x[2], x[3], x[4], x[5]);
}
