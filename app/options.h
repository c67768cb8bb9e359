// orramund's command line: the options of the window and headless runs, and
// the `ephemeris` command that bypasses them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/ephemeris_options.h"
#include "platform/front_end_module.h"
#include "platform/key_script.h"
#include "shell/start_options.h"

namespace orr {

inline constexpr int defaultStepsPerSecond = 20;
inline constexpr int defaultWindowScale = 1;

struct AppOptions {
    StartOptions start;
    bool headless = false;
    bool terminal = false;                    // --terminal: the terminal front end
    TerminalGraphics terminalGraphics = TerminalGraphics::automatic;
    std::vector<KeyScriptItem> keyScript;     // from --keys or --keys-file
    std::filesystem::path shotDirectory;      // --shot-dir, else --dir
    int stepsPerSecond = defaultStepsPerSecond;
    int scale = defaultWindowScale;
    bool fullscreen = false;
    std::string notice;  // a line for standard error before the run (a repeated hour's choice)
    // `orramund [OPTIONS] ephemeris [ITS OPTIONS]`: the ephemeris command instead.
    std::optional<EphemerisRequest> ephemeris;
};

// What the command line asks for: a run with these options, or an exit now
// with a status and the text for standard output (help, version) or the one
// line for standard error (a bad option).
struct CommandLine {
    std::optional<AppOptions> run;
    int exitStatus = 0;
    std::string output;
    std::string error;
};

struct CommandLineContext {
    std::string today;                   // "mm-dd-yyyy", the default of --today
    std::filesystem::path dataDirectory;  // where the shipped catalogue was found
    std::filesystem::path userDataDirectory;  // the folder of --user-data; empty when there is none
};

// Parses argv (argv[0] is the program name). Reads --keys-file and checks the
// key script, so a bad script is refused before anything runs.
CommandLine parseCommandLine(const std::vector<std::string>& argv, const CommandLineContext& context);

// True for "mm-dd-yyyy" written as two digits, '-', two digits, '-', four digits.
bool isDateShape(const std::string& text);

// True for a date text of that shape that names a day of the calendar: month
// 1 to 12, the day within the month's length (February 29 in leap years).
bool isDateText(const std::string& text);

// Today's local date from the clock as "mm-dd-yyyy".
std::string localDateText();

// The user's data folder for the program: $XDG_DATA_HOME/orramund when that
// is an absolute path, else $HOME/.local/share/orramund; empty without either.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// The shipped catalogue's folder: <executable dir>/../share/orramund when it
// holds ORRAMUND.DAT, else the build tree's data folder when it does, else the
// install folder.
std::filesystem::path findDataDirectory(const std::filesystem::path& executable,
                                        const std::filesystem::path& buildDataDirectory,
                                        const std::filesystem::path& installDataDirectory);

// The running program's own file (from /proc), else the given argv[0].
std::filesystem::path executablePath(const std::string& argv0);

}  // namespace orr
