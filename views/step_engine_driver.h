// The engine driver of a time step: what the calculation run computes for the
// view that asked, the notices around it, and its errors.
#pragma once

#include "views/time_stepping.h"

namespace orr {

// Runs the calculation for the step just made, in the driver's order of tests:
// the Jupiter view's mode (time base only), a solar step (Sun, planets, comet
// under "* CALCULATING *"), a sky step (everything, then the engine's beep and
// the notice blanked). An error of the run goes to the error channel.
void runStepEngine(ViewContext& ctx, StepView view);

}  // namespace orr
