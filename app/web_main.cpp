// The web page's entry point: the page's parameters as a command line, the
// browser's storage as the program's folder, then the program on the web
// console. The page learns when it runs and how it ended.
#include <emscripten.h>

#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/page_parameters.h"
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
EM_JS(void, orr_web_ended, (int status, const char* message, const char* parameter), {
    Module.page.ended(status, UTF8ToString(message), UTF8ToString(parameter));
});
// clang-format on

namespace {

using namespace orr;

constexpr const char* programDirectory = "/home/orramund";
constexpr const char* shippedDataDirectory = "/share/orramund";  // the catalogue packed into the page
constexpr const char* shotDirectory = "/shots";                  // {SHOT name} of the page's scripts

// What this build of the page can do beyond the faithful program.
// Its zones are the browser's own.
#ifdef ORRAMUND_WEB_PRECISE
constexpr PageAbilities pageAbilities{.preciseTheory = true, .civilTime = true};
#else
constexpr PageAbilities pageAbilities{.civilTime = true};
#endif

// Ends the run: the one line on the console's standard error, then the page
// (with the page parameter that was refused, if one was).
int end(int status, const std::string& message, const std::string& parameter = {}) {
    if (!message.empty()) std::cerr << message << '\n';
    orr_web_ended(status, message.c_str(), parameter.c_str());
    return status;
}

int refuseParameter(const PageRefusal& refusal) { return end(2, refusal.message, refusal.parameter); }

int runProgram(AppOptions options, const std::vector<std::pair<std::string, std::string>>& kept) {
    // The page's address follows the program from key loop to key loop.
    std::optional<ZoneRules> zone;
    if (options.start.clock) zone = options.start.clock->zone;
    options.start.onKeyLoop = [kept, zone](const KeyLoopPlace& place) {
        setWebLinkSource([place, kept, zone] {
            return pageLinkQuery({place.screen, place.displayMode, place.observer, place.skyBody, kept, zone});
        });
    };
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

// The page gives its address's query as the one argument.
int main(int argc, char** argv) {
    const PageStart start = readPageParameters(argc > 1 ? argv[1] : "", pageAbilities);
    if (!start.run) return refuseParameter(start.refusal);
    mountBrowserStorage(programDirectory, start.run->fresh);
    std::vector<std::string> arguments{"orramund", "--dir", programDirectory};
    arguments.insert(arguments.end(), start.run->arguments.begin(), start.run->arguments.end());
    const CommandLine commandLine = parseCommandLine(arguments, {localDateText(), shippedDataDirectory, {}});
    if (!commandLine.run) return refuseParameter(pageRefusalOf(commandLine.error));
    if (commandLine.run->ephemeris) return end(2, "orramund: the ephemeris command is not part of the web page", "args");
    return runProgram(*commandLine.run, start.run->kept);
}
