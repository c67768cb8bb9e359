// Calculation runs started by the shell (start-up, date entry, stale tables).
#include "shell/calculation_run.h"

#include <string>

#include "engine/calendar.h"
#include "screenkit/function_keys.h"
#include "pages/header_box.h"
#include "shell/session.h"

namespace orr {
namespace {
constexpr int noticeRow = 22;
// The blanks span columns 10 to 64, and the 27 characters of the notice then take columns 27 to 53
// inside them.
constexpr int blanksColumn = 10, blanksCount = 55;
constexpr int noticeColumn = 27;
constexpr std::string_view notice = "* CALCULATION IN PROGRESS *";

// Runs the complete scope even when only some bodies are stale; an error comes back in the result
// and is raised only after the engine has returned.
void calculate(Session& session) {
    const RunResult result = runCalculation(session.engine, session.observer, CalculationScope::complete);
    if (result.error) session.pc.errors().raise(*result.error, "calculation");
}
}  // namespace

void showCalculationNotice(Session& session) {
    setNormalColours(session.pc);
    session.pc.printAt(noticeRow, blanksColumn, std::string(blanksCount, ' '));
    session.pc.printAt(noticeRow, noticeColumn, notice);
}

void runMainCalculation(Session& session) {
    // Drawn before the engine starts, so that the notice stands while the run lasts.
    showCalculationNotice(session);
    armFunctionKeys(session.pc);
    calculate(session);
    session.pc.beep();
}

void finishEntry(Session& session) {
    const ObserverSettings& o = session.observer;
    // Must precede the run, which works on the engine's state: the instant is derived from the
    // observer just entered.
    session.engine.instant = instantOf(o);
    drawPlaceLine(session.pc, o);
    runMainCalculation(session);
}

void refreshStaleBodies(Session& session) {
    // A complete table returns at once, so a repeated call costs no second run.
    if (session.engine.complete()) return;
    calculate(session);
}

}  // namespace orr
