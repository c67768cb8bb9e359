// The one table of what a time step does for each stepping view: what the
// calculation run computes, the notice around it and the beeps; and the
// driver that runs it.
#pragma once

#include <array>
#include <cstddef>

#include "engine/calculation.h"
#include "views/time_stepping.h"

namespace orr {

struct StepRule {
    StepView view;
    CalculationScope scope;  // what the run computes
    bool notice;             // "* CALCULATING *" over the run, the function keys armed
    bool runBeep;            // after the run a beep, and the notice blanked
    bool singleStepBeep;     // F and R end with a beep
    bool stoppingBeep;       // continuous stepping ends with a beep
};

inline constexpr std::array<StepRule, 3> stepRules = {{
    // Sun, planets and comet; the Moon and the constellations stay as they were.
    {StepView::solar, CalculationScope::orbitsOnly, true, false, true, true},
    // The moons are computed by the view itself from the time base.
    {StepView::jupiter, CalculationScope::timeBaseOnly, false, false, false, true},
    // Everything: the sky window shows the Moon and the constellations too.
    {StepView::sky, CalculationScope::complete, true, true, false, false},
}};

constexpr const StepRule& stepRule(StepView view) { return stepRules[static_cast<std::size_t>(view)]; }

static_assert(stepRule(StepView::solar).view == StepView::solar &&
                  stepRule(StepView::jupiter).view == StepView::jupiter && stepRule(StepView::sky).view == StepView::sky,
              "one step rule for each stepping view, in the order of StepView");

// Runs the calculation of the view's rule for the step just made, with its
// notice and its run beep. An error of the run goes to the error channel.
void runStepEngine(ViewContext& ctx, StepView view);

}  // namespace orr
