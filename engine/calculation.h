// One calculation run: the fixed order in which the engine fills the
// BodyTable, and the four ways a run can end. The engine prints nothing and
// beeps never; the shell shows the notices and decides what follows.
#pragma once

#include <optional>

#include "engine/body_table.h"

namespace orr {

// Where the run that is asked for ends, which also says how much it computes.
enum class RunEnding {
    jupiterView,  // the Jupiter view's mode is on: the time base only
    solarView,    // a step of the solar-system view: Sun, planets, comet
    skyWindow,    // a step of the sky window: everything, back to the window
    mainMenu      // start-up and date entry: everything, then the main menu
};

struct EngineState {
    TimeBase time;
    BodyTable bodies;
};

struct RunResult {
    // The first error met by the run (5, an angle helper given |x| > 1); the
    // run went on with the helper's fallback value.
    std::optional<int> error;
};

// Runs the calculation for time.julianDay at the given latitude (degrees).
// Step 3 of the run, the calculation notice and the arming of the function
// keys, is the shell's: it comes before this call for every ending but the
// Jupiter view's. After the run time.julianCenturies describes the selected
// moment again.
RunResult runCalculation(EngineState& state, double latitude, RunEnding ending);

}  // namespace orr
