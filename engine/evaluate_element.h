// One mean element for a moment: its cubic polynomial in T reduced by whole
// turns, keeping the sign of the polynomial.
#pragma once

#include <array>

namespace orr {

using Polynomial = std::array<double, 4>;  // c0 + c1·T + c2·T² + c3·T³

// 360 · fracPart(p / 360) with p = c0 + c1·T + c2·T² + c3·T³ (T in Julian
// centuries): degrees between −360 and 360 with the sign of p; small
// quantities such as eccentricities pass unchanged.
double evaluateElement(const Polynomial& c, double julianCenturies);

}  // namespace orr
