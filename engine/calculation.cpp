// The calculation run: the chosen theory fills the BodyTable.
#include "engine/calculation.h"

#include "engine/faithful_theory.h"
#include "engine/precise/precise_theory.h"

namespace orr {

MomentTheory theoryFunction(Theory theory) {
    switch (theory) {
        case Theory::faithful: return computeFaithfulMoment;
        case Theory::precise: return computePreciseMoment;
    }
    return computeFaithfulMoment;
}

RunResult runCalculation(EngineState& state, const ObserverSettings& observer, CalculationScope scope,
                         bool dayEvents) {
    const RunResult result = theoryFunction(state.theory)(state.instant, observer, scope, state.bodies, dayEvents);
    state.computed = scope;
    return result;
}

}  // namespace orr
