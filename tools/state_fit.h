// The Gauss-Newton fit of an integrated body's starting state to positions it
// should follow (for tools/fit_pluto_state.cpp and tools/fit_outer_states.cpp):
// the six numbers of the state, the partial derivatives by differences.
#pragma once

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/precise/integrated_orbit.h"

namespace orr::precise::fit {

// Three position components, then three velocity components; residuals and fitState rely on this
// order.
constexpr int parameters = 6;
using Numbers = std::array<double, parameters>;

// Days and the heliocentric positions (AU) the integration should pass through.
struct Targets {
    // Runs parallel to positions, one day for each.
    std::vector<double> days;
    std::vector<Vec3> positions;
};

// Gives integrated minus target, as x, y, z for each day in turn. The step's sign and the grouping
// by threes in fitState depend on this.
inline std::vector<double> residuals(IntegratedBody body, double epoch, const Numbers& x, const Targets& t) {
    const PlanetState start{{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
    const std::vector<Vec3> path = integratedPath(body, epoch, start, t.days);
    std::vector<double> r;
    for (std::size_t i = 0; i < t.days.size(); ++i) {
        const Vec3 d = path[i] - t.positions[i];
        r.insert(r.end(), d.begin(), d.end());
    }
    return r;
}

// Solves the 6 × 6 normal equations by Gaussian elimination with pivoting.
inline Numbers solve(std::array<std::array<double, parameters + 1>, parameters> m) {
    // Clears each column above and below the diagonal, so no back substitution is needed. Column 6
    // holds the right-hand side.
    for (int c = 0; c < parameters; ++c) {
        // Taking the largest remaining entry as divisor limits the growth of rounding errors.
        int pivot = c;
        for (int r = c + 1; r < parameters; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[pivot][c])) pivot = r;
        std::swap(m[c], m[pivot]);
        for (int r = 0; r < parameters; ++r) {
            if (r == c) continue;
            const double f = m[r][c] / m[c][c];
            // Starts at c because the pivot row is already zero to the left.
            for (int k = c; k <= parameters; ++k) m[r][k] -= f * m[c][k];
        }
    }
    Numbers x{};
    for (int c = 0; c < parameters; ++c) x[c] = m[c][parameters] / m[c][c];
    return x;
}

// A few Gauss-Newton steps from a first guess; each step's largest miss on stderr.
inline PlanetState fitState(IntegratedBody body, double epoch, const PlanetState& guess, const Targets& t,
                            int iterations) {
    // The guess must lie near the solution, since whole steps are taken without damping. Zero
    // iterations return it unchanged.
    Numbers x = {guess.position[0], guess.position[1], guess.position[2],
                 guess.velocity[0], guess.velocity[1], guess.velocity[2]};
    // Velocity gets the smaller step because its effect on position builds up over the
    // integration.
    const Numbers steps = {1e-6, 1e-6, 1e-6, 1e-9, 1e-9, 1e-9};
    for (int iteration = 0; iteration < iterations; ++iteration) {
        // The unmoved residuals serve the differences, the right-hand side and the printed miss,
        // so they are computed once per iteration.
        const std::vector<double> r0 = residuals(body, epoch, x, t);
        // Stored by parameter: jacobian[k][i] is the change of residual i per unit of parameter k.
        std::vector<std::vector<double>> jacobian;
        for (int k = 0; k < parameters; ++k) {
            Numbers moved = x;
            moved[k] += steps[k];
            const std::vector<double> r = residuals(body, epoch, moved, t);
            std::vector<double> column;
            for (std::size_t i = 0; i < r.size(); ++i) column.push_back((r[i] - r0[i]) / steps[k]);
            jacobian.push_back(column);
        }
        // The sums below accumulate, so the matrix must start at zero. Six unknowns need at least
        // two target days, at three residuals each.
        std::array<std::array<double, parameters + 1>, parameters> normal{};
        for (int a = 0; a < parameters; ++a) {
            for (int b = 0; b < parameters; ++b)
                for (std::size_t i = 0; i < r0.size(); ++i) normal[a][b] += jacobian[a][i] * jacobian[b][i];
            // The minus sign makes the solution the correction to add, one that reduces the
            // residuals.
            for (std::size_t i = 0; i < r0.size(); ++i) normal[a][parameters] -= jacobian[a][i] * r0[i];
        }
        const Numbers dx = solve(normal);
        for (int k = 0; k < parameters; ++k) x[k] += dx[k];
        // Measured from r0, so the miss of the state finally returned is not printed.
        double worst = 0;
        for (std::size_t i = 0; i < r0.size(); i += 3)
            worst = std::fmax(worst, std::hypot(r0[i], r0[i + 1], r0[i + 2]));
        std::fprintf(stderr, "iteration %d: largest residual %.3e AU before the step\n", iteration, worst);
    }
    return {{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
}

// Seventeen significant digits bring back the same double when read again. This goes to stdout,
// apart from the progress lines on stderr.
inline void printState(const char* name, const PlanetState& s) {
    std::printf("%s = {{%.17g, %.17g, %.17g}, {%.17g, %.17g, %.17g}}\n", name, s.position[0], s.position[1],
                s.position[2], s.velocity[0], s.velocity[1], s.velocity[2]);
}

}  // namespace orr::precise::fit
