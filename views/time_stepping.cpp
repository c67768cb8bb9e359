// Time stepping of the moving views: the interval entry (T), single steps
// (F, R) and continuous forward stepping (C) that any key stops.
#include "views/time_stepping.h"

#include <string>

#include "engine/angles.h"
#include "screenkit/number_template.h"
#include "platform/numeric_entry.h"
#include "views/date_line.h"
#include "views/step_engine_driver.h"
#include "views/step_moment.h"

namespace orr {

namespace {

constexpr int intervalRow = 3, daysColumn = 73, hoursColumn = 78;
constexpr double longestStepDays = 10000;

// One number typed at (row, column) with no prompt; the entry itself refuses
// a text that is not one number and reads it again.
double readNumberAt(Machine& pc, int row, int column) {
    pc.locate(row, column);
    return enterNumber(pc);
}

bool acceptedTotal(double totalDays) { return totalDays >= 0 && totalDays < longestStepDays; }

// One step forwards (+1) or backwards (-1), ended by the view's step redraw.
void makeStep(ViewContext& ctx, StepView view, double sign, const std::function<void()>& stepRedraw) {
    advanceMoment(ctx.engine.instant, ctx.observer, sign * ctx.view.interval.stepTotalDays);
    writeDateLine(ctx.pc, ctx.observer, ctx.view.shownMoment);
    runStepEngine(ctx, view);
    if (stepRedraw) stepRedraw();
}

void stepContinuously(ViewContext& ctx, StepView view, const std::function<void()>& stepRedraw) {
    Machine& pc = ctx.pc;
    makeStep(ctx, view, +1, stepRedraw);
    for (;;) {
        pc.frameDone();
        pc.beep();
        if (!pc.pollKeyBusy().empty()) break;
        makeStep(ctx, view, +1, stepRedraw);
    }
    if (stepRule(view).stoppingBeep) pc.beep();
}

}  // namespace

void enterStepInterval(ViewContext& ctx) {
    Machine& pc = ctx.pc;
    for (;;) {
        pc.beep();
        pc.printAt(intervalRow, daysColumn, "    d   ");
        double days = readNumberAt(pc, intervalRow, daysColumn);
        double hours = readNumberAt(pc, intervalRow, hoursColumn);
        double total = days + hours / hoursPerDay;
        if (acceptedTotal(total)) {
            ctx.view.interval = StepInterval{days, hours, total};
            break;
        }
    }
    writeStepInterval(ctx);
}

void writeStepInterval(ViewContext& ctx) {
    const StepInterval& interval = ctx.view.interval;
    ctx.pc.printAt(intervalRow, daysColumn, formatTemplate("####d## ", {interval.stepDays, interval.stepHours}));
}

void runStepCommand(ViewContext& ctx, StepView view, StepCommand command,
                    const std::function<void()>& stepRedraw) {
    if (command == StepCommand::continuous) {
        stepContinuously(ctx, view, stepRedraw);
        return;
    }
    makeStep(ctx, view, command == StepCommand::forward ? +1 : -1, stepRedraw);
    if (stepRule(view).singleStepBeep) ctx.pc.beep();
}

}  // namespace orr
