// The whole program run in this process on a test console, with its files in
// a folder of the test's, on 10 April 1987: how it ended.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "shell/start_program.h"

namespace orr::test {

struct ProgramEnd {
    int status = -1;  // the exit status; -2 for an error no handler took
    std::string message;
};

// Display mode 4 chosen in the folder, so the run starts at the main menu.
inline void chooseModeFour(const std::filesystem::path& dir) {
    std::ofstream(dir / "ORRAMUND.CFG", std::ios::binary) << "4\r\n";
}

inline ProgramEnd runProgramInProcess(Console& console, FileSystem& files, const std::filesystem::path& dir,
                                      std::optional<std::filesystem::path> catalogue = std::nullopt) {
    ErrorChannel errors;
    ProgramFiles programFiles(files, dir, errors);
    Machine pc(console, programFiles);
    StartOptions options;
    options.directory = dir;
    options.dataDirectory = ORRAMUND_BUILD_DATA_DIR;
    options.catalogue = std::move(catalogue);
    options.systemDate = "04-10-1987";
    try {
        startProgram(pc, options);
    } catch (const ProgramQuit& quit) {
        return {quit.status, quit.message};
    } catch (const UnhandledError& e) {
        return {-2, "unhandled error " + std::to_string(e.number) + " " + e.what};
    }
    return {};
}

}  // namespace orr::test
