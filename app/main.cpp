// orramund's entry point: the command line, then the ephemeris command or
// the program on an emulated PC with the window or headless front end.
#include <iostream>
#include <memory>
#include <new>

#include "app/ephemeris_command.h"
#include "app/options.h"
#include "platform/error_channel.h"
#include "platform/files.h"
#include "platform/headless_console.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "shell/start_program.h"

#ifdef ORRAMUND_HAVE_WINDOW
#include "platform/window/window_console.h"
#endif

namespace {

using namespace orr;

std::unique_ptr<Console> makeConsole(const AppOptions& options) {
    if (options.headless) return std::make_unique<HeadlessConsole>(options.keyScript, options.shotDirectory);
#ifdef ORRAMUND_HAVE_WINDOW
    WindowSettings settings;
    settings.view.scale = options.scale;
    settings.view.fullscreen = options.fullscreen;
    settings.stepsPerSecond = options.stepsPerSecond;
    settings.script = options.keyScript;
    settings.shotDirectory = options.shotDirectory;
    settings.screenshotDirectory = options.start.directory;
    try {
        return std::make_unique<WindowConsole>(std::move(settings));
    } catch (const WindowUnavailable& e) {
        throw ProgramQuit{2, std::string("orramund: cannot open a window (") + e.what() + "); use --headless"};
    }
#else
    throw ProgramQuit{2, "orramund: built without the window; use --headless"};
#endif
}

int runProgram(const AppOptions& options) {
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*disk, options.start.directory, errors);
    try {
        const std::unique_ptr<Console> console = makeConsole(options);
        Machine pc(*console, files);
        startProgram(pc, options.start);
    } catch (const ProgramQuit& quit) {
        if (quit.status != 0)
            std::cerr << (quit.message.empty() ? "orramund: ended with status " + std::to_string(quit.status)
                                               : quit.message)
                      << '\n';
        return quit.status;
    } catch (const UnhandledError& e) {
        std::cerr << "orramund: error " << e.number << ": " << errorMessage(e.number)
                  << (e.what.empty() ? "" : " (" + e.what + ")") << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "orramund: out of memory\n";
    } catch (const std::exception& e) {
        std::cerr << "orramund: " << e.what() << '\n';
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    const std::filesystem::path program = executablePath(arguments.empty() ? "orramund" : arguments.front());
    const CommandLineContext context{localDateText(),
                                     findDataDirectory(program, ORRAMUND_BUILD_DATA_DIR, ORRAMUND_INSTALL_DATA_DIR)};
    const CommandLine commandLine = parseCommandLine(arguments, context);
    if (!commandLine.run) {
        std::cout << commandLine.output;
        if (!commandLine.error.empty()) std::cerr << commandLine.error << '\n';
        return commandLine.exitStatus;
    }
    const AppOptions& options = *commandLine.run;
    if (options.ephemerisArguments)
        return runEphemerisCommand(*options.ephemerisArguments, options.start.systemDate, std::cout, std::cerr);
    return runProgram(options);
}
