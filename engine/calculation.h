// One calculation run: the place where the theory that fills the sky's
// bodies is chosen, and where the screens' BodyTable is filled from them.
// The engine prints nothing and beeps never; the shell shows the notices and
// decides what follows.
#pragma once

#include "engine/body_table.h"
#include "engine/moment.h"
#include "engine/theory.h"

namespace orr {

struct EngineState {
    Instant instant;  // the selected moment, derived from the observer's date and hour
    BodyTable bodies;  // the data pages' and views' table of the latest runs
    Theory theory = Theory::faithful;
    // How much of the table the latest run computed for `instant`: a run of a
    // smaller scope leaves the rest from an earlier moment.
    CalculationScope computed = CalculationScope::timeBaseOnly;

    bool complete() const { return computed == CalculationScope::complete; }
};

// The function behind a theory.
MomentTheory theoryFunction(Theory theory);

// The sky's bodies of the instant as the theory gives them, as far as
// `scope` asks, and the first error of the run.
struct TheoryRun {
    SkyBodies bodies;
    RunResult result;
};
TheoryRun runTheory(Theory theory, const Instant& instant, const ObserverSettings& observer, CalculationScope scope,
                    bool dayEvents = true);

// Fills state.bodies for state.instant with state.theory as far as `scope` asks,
// and notes that scope in state.computed.
// Step 3 of the run, the calculation notice and the arming of the function
// keys, is the shell's: it comes before this call for every scope but
// timeBaseOnly.
// `dayEvents` false lets the theory skip its search for the day's events.
RunResult runCalculation(EngineState& state, const ObserverSettings& observer, CalculationScope scope,
                         bool dayEvents = true);

}  // namespace orr
