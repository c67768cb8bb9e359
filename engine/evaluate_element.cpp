// Evaluation of the element polynomials (classic mean-element theory).
#include "engine/evaluate_element.h"

#include "engine/angles.h"

namespace orr {

double evaluateElement(const Polynomial& c, double julianCenturies) {
    double t = julianCenturies;
    double p = c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t;
    return 360 * fracPart(p / 360);
}

}  // namespace orr
