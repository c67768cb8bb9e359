// What the command line tells the program before start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "clock/clock_options.h"
#include "engine/calculation.h"
#include "engine/observer_settings.h"

namespace orr {

// Where the program stands while a screen's key loop runs: the screen's short
// name (menu, helio, geo1, geo2, solar, jupiter, sky, stars), and the live
// display mode, moment and place, and sky window's body, which the loop's
// keys may change. The references hold while the program runs.
struct KeyLoopPlace {
    std::string_view screen;
    const std::string& displayMode;
    const ObserverSettings& observer;
    const int& skyBody;
};

struct StartOptions {
    std::filesystem::path directory = ".";            // --dir: ORRAMUND.CFG, ORRAMUND.DAT, QXSCREEN.PIC
    std::optional<std::filesystem::path> catalogue;   // --catalogue
    std::filesystem::path dataDirectory;              // the shipped catalogue's folder
    std::string systemDate;                           // "mm-dd-yyyy" (--today, else the clock)
    std::string commandLine;                          // the words, joined with single blanks
    Theory theory = Theory::faithful;                 // --theory
    // Told as every key loop begins (the web page's address follows it);
    // nothing is told without one.
    std::function<void(const KeyLoopPlace&)> onKeyLoop;
    // --date, --hour, --lat, --lon, --place (on the clock of --utc or --tz):
    // the moment the program starts at instead of today at hour 0, and with
    // `startPlace` its place instead of 50 N 0.
    std::optional<ObserverSettings> startObserver;
    bool startPlace = false;
    // --utc, --tz or --place: the screens' hours are that clock's.
    std::optional<ClockChoice> clock;
};

}  // namespace orr
