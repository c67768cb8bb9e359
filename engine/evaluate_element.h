// One mean element for a moment: its cubic polynomial in T reduced by whole
// turns, keeping the sign of the polynomial.
#pragma once

#include "engine/element_table.h"

namespace orr {

// 360 · fracPart(p / 360) with p = c0 + c1·T + c2·T² + c3·T³ (T in Julian
// centuries): degrees between −360 and 360 with the sign of p; small
// quantities such as eccentricities pass unchanged.
double evaluateElement(const Polynomial& c, double julianCenturies);
inline double evaluateElement(double c0, double c1, double c2, double c3, double julianCenturies) {
    return evaluateElement(Polynomial{c0, c1, c2, c3}, julianCenturies);
}

}  // namespace orr
