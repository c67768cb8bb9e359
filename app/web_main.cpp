// The web page's entry point: the page's parameters as a command line, the
// browser's storage as the program's folder, then the program on the web
// console. The page learns when it runs and how it ended.
#include <emscripten.h>

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/options.h"
#include "platform/error_channel.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program_quit.h"
#include "platform/web/web_console.h"
#include "platform/web/web_exports.h"
#include "platform/web/web_files.h"
#include "shell/start_program.h"

// clang-format off
EM_JS(void, orr_web_started, (), { Module.page.started(); });
EM_JS(void, orr_web_ended, (int status, const char* message), { Module.page.ended(status, UTF8ToString(message)); });
// clang-format on

namespace {

using namespace orr;

constexpr const char* programDirectory = "/home/orramund";
constexpr const char* shippedDataDirectory = "/share/orramund";  // the catalogue packed into the page
constexpr const char* shotDirectory = "/shots";                  // {SHOT name} of the page's scripts

// Ends the run: the one line on the console's standard error, then the page.
int end(int status, const std::string& message) {
    if (!message.empty()) std::cerr << message << '\n';
    orr_web_ended(status, message.c_str());
    return status;
}

int runProgram(const AppOptions& options) {
    const std::unique_ptr<FileSystem> storage = makeBrowserFileSystem();
    ErrorChannel errors;
    ProgramFiles files(*storage, options.start.directory, errors);
    WebSettings settings{options.stepsPerSecond, options.keyScript, shotDirectory};
    try {
        WebConsole console(std::move(settings));
        Machine pc(console, files);
        attachWebSession(console, pc.state());
        orr_web_started();
        startProgram(pc, options.start);
        detachWebSession();
    } catch (const ProgramQuit& quit) {
        detachWebSession();
        return end(quit.status, quit.status == 0 ? std::string()
                                : quit.message.empty() ? "orramund: ended with status " + std::to_string(quit.status)
                                                       : quit.message);
    } catch (const UnhandledError& e) {
        detachWebSession();
        return end(1, "orramund: error " + std::to_string(e.number) + ": " + std::string(errorMessage(e.number)) +
                          (e.what.empty() ? "" : " (" + e.what + ")"));
    } catch (const std::bad_alloc&) {
        detachWebSession();
        return end(1, "orramund: out of memory");
    } catch (const std::exception& e) {
        detachWebSession();
        return end(1, std::string("orramund: ") + e.what());
    }
    return end(0, {});
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv, argv + argc);
    if (arguments.empty()) arguments.emplace_back("orramund");
    mountBrowserStorage(programDirectory);
    arguments.insert(arguments.begin() + 1, {"--dir", programDirectory});
    const CommandLine commandLine = parseCommandLine(arguments, {localDateText(), shippedDataDirectory, {}});
    if (!commandLine.run) return end(commandLine.exitStatus == 0 ? 2 : commandLine.exitStatus, commandLine.error);
    const AppOptions& options = *commandLine.run;
    if (options.ephemeris) return end(2, "orramund: the ephemeris command is not part of the web page");
    return runProgram(options);
}
