// Time stepping shared by the solar-system view, the Jupiter view and the sky
// window: the interval entry (T), single steps (F, R), continuous stepping (C)
// and the engine driver that recomputes and hands back to the asking view.
#pragma once

#include <functional>

#include "views/view_context.h"

namespace orr {

enum class StepView { solar, jupiter, sky };

// T: beep, blank the shown interval, read days and hours at row 3, columns 73
// and 78, ask again while the total is negative or reaches 10000 days, show it.
void enterStepInterval(ViewContext& ctx);

// The interval as the legends show it: "####d## ".
void writeStepInterval(ViewContext& ctx);

// F (+1), R (-1) or C (continuous, forwards until any key). Each step moves
// julianDay and the hour, writes the date line, runs the engine for the view
// and then calls the view's step redraw. Returns when the view's key loop is
// to go on.
enum class StepCommand { forward, backward, continuous };
void runStepCommand(ViewContext& ctx, StepView view, StepCommand command,
                    const std::function<void()>& stepRedraw);

}  // namespace orr
