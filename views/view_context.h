// Everything a graphic view works with, handed in by the shell.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/calculation.h"
#include "engine/observer_settings.h"
#include "views/display_mode.h"
#include "platform/machine.h"
#include "views/view_state.h"

namespace orr {

// Where the star catalogue is looked for: an explicit file, else ORRAMUND.DAT
// in the program directory, else in the shipped data directory.
struct CatalogueLocation {
    std::optional<std::filesystem::path> explicitFile;
    std::filesystem::path dataDirectory;
};

struct ViewContext {
    Machine& pc;
    const DisplayMode& display;
    ObserverSettings& observer;
    EngineState& engine;
    ViewState& view;
    const CatalogueLocation& catalogueLocation;
};

}  // namespace orr
