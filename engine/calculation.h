// One calculation run: the place where the theory that fills the BodyTable
// is chosen. The engine prints nothing and beeps never; the shell shows the
// notices and decides what follows.
#pragma once

#include "engine/moment.h"
#include "engine/theory.h"

namespace orr {


struct EngineState {
    Instant instant;  // the selected moment, derived from the observer's date and hour
    BodyTable bodies;
    Theory theory = Theory::faithful;
    // How much of the table the latest run computed for `instant`: a run of a
    // smaller scope leaves the rest from an earlier moment.
    CalculationScope computed = CalculationScope::timeBaseOnly;

    bool complete() const { return computed == CalculationScope::complete; }
};

// The function behind a theory.
MomentTheory theoryFunction(Theory theory);

// Fills state.bodies for state.instant with state.theory as far as `scope` asks,
// and notes that scope in state.computed.
// Step 3 of the run, the calculation notice and the arming of the function
// keys, is the shell's: it comes before this call for every scope but
// timeBaseOnly.
// `dayEvents` false lets the theory skip its search for the day's events.
RunResult runCalculation(EngineState& state, const ObserverSettings& observer, CalculationScope scope,
                         bool dayEvents = true);

}  // namespace orr
