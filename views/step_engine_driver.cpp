// The calculation run that a time step asks for, ended the way its view needs.
#include "views/step_engine_driver.h"

#include <string>

#include "screenkit/function_keys.h"
#include "views/view_frame.h"

namespace orr {

namespace {

constexpr int noticeRow = 23, noticeColumn = 60;
constexpr char calculatingNotice[] = "* CALCULATING *";
const std::string noticeBlanks(15, ' ');

}  // namespace

void runStepEngine(ViewContext& ctx, StepView view) {
    Machine& pc = ctx.pc;
    const StepRule& rule = stepRule(view);
    if (rule.notice) {
        pc.printAt(noticeRow, noticeColumn, calculatingNotice);
        armFunctionKeys(pc);
    }
    const RunResult result = runCalculation(ctx.engine, ctx.observer, rule.scope);
    if (result.error) pc.errors().raise(*result.error, "calculation run of a time step");
    // A step can carry the moment out of the precise theory's reach or back.
    if (rule.scope != CalculationScope::timeBaseOnly) writeTheoryMark(pc, ctx.engine.bodies.theory);
    if (rule.runBeep) {
        pc.beep();
        pc.printAt(noticeRow, noticeColumn, noticeBlanks);
    }
}

}  // namespace orr
