// orramund's entry point: the command line, then the ephemeris command or
// the program on an emulated PC with the window or headless front end.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>

#include "app/ephemeris_command.h"
#include "app/events_command.h"
#include "base/shown_text.h"
#include "app/options.h"
#include "platform/error_channel.h"
#include "platform/files.h"
#include "platform/headless_console.h"
#include "platform/loader/front_end_loader.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "shell/start_program.h"

namespace {

using namespace orr;

// What the program says when a front end's module cannot be used, or the
// front end cannot start.
struct FrontEndWords {
    const char* module;      // the module's name: orramund-NAME.so
    const char* unusable;    // "the ... front end is not usable: <why>"
    const char* cannot;      // "cannot ... (<why>)"
    const char* suggestion;  // after the module's fault
};
// Without a display (over ssh, say) the terminal front end is what works.
constexpr FrontEndWords windowWords{"window", "the window front end is not usable: ", "cannot open a window (",
                                    "; use --terminal to run in this terminal, or --headless with a key script"};
constexpr FrontEndWords terminalWords{"terminal", "the terminal front end is not usable: ",
                                      "cannot run in the terminal (", "; use --headless with a key script"};

std::unique_ptr<Console> openModule(const std::filesystem::path& program, const FrontEndWords& words,
                                    const FrontEndOptions& frontEnd) {
    try {
        return openFrontEnd(program, words.module, frontEnd);
    } catch (const FrontEndModuleError& e) {
        throw ProgramQuit{2, std::string("orramund: ") + words.unusable + e.what() + words.suggestion};
    } catch (const FrontEndUnavailable& e) {
        throw ProgramQuit{2, std::string("orramund: ") + words.cannot + e.what() + ")" + words.suggestion};
    }
}

// Every front end but the headless one is a module, loaded only here, so its
// libraries are never loaded for headless runs or the ephemeris command.
std::unique_ptr<Console> makeConsole(const AppOptions& options, const std::filesystem::path& program) {
    if (options.headless) return std::make_unique<HeadlessConsole>(options.keyScript, options.shotDirectory);
    FrontEndOptions frontEnd;
    frontEnd.script = options.keyScript;
    frontEnd.shotDirectory = options.shotDirectory;
    frontEnd.stepsPerSecond = options.stepsPerSecond;
    frontEnd.scale = options.scale;
    frontEnd.fullscreen = options.fullscreen;
    frontEnd.screenshotDirectory = options.start.directory;
    frontEnd.terminalGraphics = options.terminalGraphics;
    return openModule(program, options.terminal ? terminalWords : windowWords, frontEnd);
}

int runProgram(const AppOptions& options, const std::filesystem::path& program) {
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*disk, options.start.directory, errors);
    removeStaleTemporaries(options.start.directory);
    try {
        const std::unique_ptr<Console> console = makeConsole(options, program);
        Machine pc(*console, files);
        startProgram(pc, options.start);
    } catch (const ProgramQuit& quit) {
        if (quit.status != 0)
            std::cerr << (quit.message.empty() ? "orramund: ended with status " + std::to_string(quit.status)
                                               : shownText(quit.message))
                      << '\n';
        return quit.status;
    } catch (const UnhandledError& e) {
        std::cerr << "orramund: error " << e.number << ": " << errorMessage(e.number)
                  << (e.what.empty() ? "" : " (" + shownText(e.what) + ")") << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "orramund: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "orramund: " << shownText(e.what()) << '\n';
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    if (arguments.size() > 1 && arguments[1] == eventsWord) {
        // The almanac reads its own words; a reader that closes the pipe early ends the output.
        std::signal(SIGPIPE, SIG_IGN);
        DescriptorOutput out(STDOUT_FILENO);
        const std::filesystem::path program = executablePath(arguments.front());
        return runEventsCommand({arguments.begin() + 2, arguments.end()}, out, std::cerr,
                                findDataDirectory(program, ORRAMUND_BUILD_DATA_DIR, ORRAMUND_INSTALL_DATA_DIR));
    }
    const std::filesystem::path program = executablePath(arguments.empty() ? "orramund" : arguments.front());
    const CommandLineContext context{localDateText(),
                                     findDataDirectory(program, ORRAMUND_BUILD_DATA_DIR, ORRAMUND_INSTALL_DATA_DIR),
                                     userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
    const CommandLine commandLine = parseCommandLine(arguments, context);
    if (!commandLine.run) {
        std::cout << commandLine.output << std::flush;
        if (!commandLine.error.empty()) std::cerr << shownText(commandLine.error) << '\n';
        // Help or the version that could not be written (a full disk, a
        // closed pipe) is a failure, not a success.
        if (!std::cout) {
            std::cerr << "orramund: cannot write to standard output\n";
            return 1;
        }
        return commandLine.exitStatus;
    }
    const AppOptions& options = *commandLine.run;
    if (options.ephemeris) {
        // A reader that closes the pipe early ends the output, not the process.
        std::signal(SIGPIPE, SIG_IGN);
        DescriptorOutput out(STDOUT_FILENO);
        return runEphemerisCommand(*options.ephemeris, options.start.systemDate, out, std::cerr);
    }
    if (!options.notice.empty()) std::cerr << options.notice << '\n';
    return runProgram(options, program);
}
