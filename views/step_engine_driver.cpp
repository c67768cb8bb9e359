// The calculation run that a time step asks for, ended the way its view needs.
#include "views/step_engine_driver.h"

#include <string>

#include "screenkit/function_keys.h"

namespace orr {

namespace {

constexpr int noticeRow = 23, noticeColumn = 60;
constexpr char calculatingNotice[] = "* CALCULATING *";
const std::string noticeBlanks(15, ' ');

void runAndReport(ViewContext& ctx, CalculationScope scope) {
    RunResult result = runCalculation(ctx.engine, ctx.observer, scope);
    if (result.error) ctx.pc.errors().raise(*result.error, "calculation run of a time step");
}

}  // namespace

void runStepEngine(ViewContext& ctx, StepView view) {
    Machine& pc = ctx.pc;
    if (view == StepView::jupiter) {
        runAndReport(ctx, CalculationScope::timeBaseOnly);
        return;
    }
    pc.printAt(noticeRow, noticeColumn, calculatingNotice);
    armFunctionKeys(pc);
    if (view == StepView::solar) {
        runAndReport(ctx, CalculationScope::orbitsOnly);
        return;
    }
    runAndReport(ctx, CalculationScope::complete);
    ctx.view.bodiesStale = false;  // a complete run brings every part up to date
    pc.beep();
    pc.printAt(noticeRow, noticeColumn, noticeBlanks);
}

}  // namespace orr
