// The program's one global state: created at start-up, living for the whole
// run and handed to every screen.
#pragma once

#include <string>

#include "engine/calculation.h"
#include "engine/observer_settings.h"
#include "pages/header_box.h"
#include "views/display_mode.h"
#include "platform/machine.h"
#include "shell/start_options.h"
#include "views/view_context.h"
#include "views/view_state.h"

namespace orr {

// The error handling changes once, at the first error other than a missing
// file, and never goes back.
enum class ErrorMode { normal, quitOnNextError };

struct Session {
    Machine& pc;
    StartOptions options;
    DisplayMode display;
    ObserverSettings observer;
    EngineState engine;
    ViewState view;
    CatalogueLocation catalogueLocation;
    std::string configText;  // the first item of ORRAMUND.CFG as read
    ErrorMode errorMode = ErrorMode::normal;
    std::string frameLine = orr::frameLine;
    std::string blankLine = orr::blankLine;

    Session(Machine& machine, StartOptions startOptions)
        : pc(machine), options(std::move(startOptions)),
          catalogueLocation{options.catalogue, options.dataDirectory} {
        engine.theory = options.theory;
    }

    ViewContext viewContext() { return {pc, display, observer, engine, view, catalogueLocation}; }
};

}  // namespace orr
