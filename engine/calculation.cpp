// The calculation run: the chosen theory fills the sky's bodies, and the
// screens' table is filled from them.
#include "engine/calculation.h"

#include "engine/body_table_writer.h"
#include "engine/faithful_theory.h"
#include "engine/precise/precise_theory.h"

namespace orr {

// Runs the chosen theory into a fresh set of bodies, then copies what the scope covers into the
// lasting state.
MomentTheory theoryFunction(Theory theory) {
    switch (theory) {
        case Theory::faithful: return computeFaithfulMoment;
        case Theory::precise: return computePreciseMoment;
    }
    // Reached only by a value outside the enumerators; callers still get a function to call.
    return computeFaithfulMoment;
}

TheoryRun runTheory(Theory theory, const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                    bool dayEvents) {
    TheoryRun run;
    run.result = theoryFunction(theory)(instant, observer, scope, run.bodies, dayEvents);
    return run;
}

RunResult runCalculation(EngineState& state, const ObserverSettings& observer, CalculationScope scope,
                         bool dayEvents) {
    const TheoryRun run = runTheory(state.theory, state.instant, observer, scope, dayEvents);
    fillBodyTable(state.bodies, run.bodies, scope);
    // Set even when the run reports an error, so computed tells the scope asked for, not success.
    state.computed = scope;
    return run.result;
}

}  // namespace orr
