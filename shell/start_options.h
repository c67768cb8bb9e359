// What the command line tells the program before start-up.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/calculation.h"

namespace orr {

struct StartOptions {
    std::filesystem::path directory = ".";            // --dir: ORRAMUND.CFG, ORRAMUND.DAT, QXSCREEN.PIC
    std::optional<std::filesystem::path> catalogue;   // --catalogue
    std::filesystem::path dataDirectory;              // the shipped catalogue's folder
    std::string systemDate;                           // "mm-dd-yyyy" (--today, else the clock)
    std::string commandLine;                          // the words, joined with single blanks
    Theory theory = Theory::faithful;                 // --theory
};

}  // namespace orr
