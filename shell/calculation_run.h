// The shell's calculation runs: the notice, the arming of the function keys,
// the engine run and the beep; and the end of every entry of date or place.
#pragma once

namespace orr {

struct Session;

// Row 22: 55 blanks from column 10, then "* CALCULATION IN PROGRESS *" at column 27.
void showCalculationNotice(Session& session);

// A complete run that ends in the main menu: the notice, the function keys
// armed, the engine, any error of the run raised, the beep.
void runMainCalculation(Session& session);

// The end of date entry and of start-up: the time base of the entered moment,
// stepping and the Jupiter view's mode cleared, the place line rewritten, then
// runMainCalculation. The main menu's key loop follows.
void finishEntry(Session& session);

// Steps of the solar and Jupiter views leave parts of the table from an
// earlier moment; screens that show those parts call this first: a complete
// run for the current moment, with no notice and no beep, when it is needed.
void refreshStaleBodies(Session& session);

}  // namespace orr
