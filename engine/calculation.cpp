// The calculation run: the chosen theory fills the BodyTable.
#include "engine/calculation.h"

#include "engine/faithful_theory.h"

namespace orr {

MomentTheory theoryFunction(Theory theory) {
    switch (theory) {
        case Theory::faithful: return computeFaithfulMoment;
    }
    return computeFaithfulMoment;
}

RunResult runCalculation(EngineState& state, const ObserverSettings& observer, CalculationScope scope) {
    const RunResult result = theoryFunction(state.theory)(state.time, observer, scope, state.bodies);
    state.computed = scope;
    return result;
}

}  // namespace orr
