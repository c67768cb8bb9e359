// Fuzzes a whole headless session: the input gives ORRAMUND.CFG (or none), the
// command-line word and a key script, and the program runs from start-up
// until the keys are used up. Every screen, entry and view that the keys reach
// must end in ProgramQuit with the machine in a sound state: no crash, no
// hang, no error without a handler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "platform/headless_console.h"
#include "platform/key_script.h"
#include "platform/program_quit.h"
#include "shell/start_program.h"
#include "support/test_machine.h"

using orr::fuzz::check;

namespace {

constexpr std::size_t largestScript = 400;  // items: enough to reach every screen
constexpr long largestIdle = 50;            // polls of one {IDLE n}

// The script's keys and short idles; shots are left out (they only write files).
std::vector<orr::KeyScriptItem> playable(const orr::KeyScript& script) {
    std::vector<orr::KeyScriptItem> items;
    for (const orr::KeyScriptItem& item : script.items) {
        if (items.size() >= largestScript) break;
        if (const auto* idle = std::get_if<orr::ScriptIdle>(&item))
            items.emplace_back(orr::ScriptIdle{std::min(idle->polls, largestIdle)});
        else if (std::holds_alternative<orr::ScriptKey>(item))
            items.push_back(item);
    }
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // First byte: bits 0-3 the configuration file's length, bit 4 no file at
    // all, bit 5 the word INSTALL on the command line.
    const std::size_t configLength = std::min<std::size_t>(data[0] & 0x0F, size - 1);
    const bool noConfig = (data[0] & 0x10) != 0, install = (data[0] & 0x20) != 0;
    const std::string config(reinterpret_cast<const char*>(data + 1), configLength);
    const std::string_view keys(reinterpret_cast<const char*>(data + 1 + configLength), size - 1 - configLength);

    static orr::test::TempDirectory dir;
    std::error_code ignored;
    std::filesystem::remove(dir.path() / "QXSCREEN.PIC", ignored);
    std::filesystem::remove(dir.path() / "ORRAMUND.CFG", ignored);
    if (!noConfig) std::ofstream(dir.path() / "ORRAMUND.CFG", std::ios::binary) << config;

    orr::StartOptions options;
    options.directory = dir.path();
    options.dataDirectory = std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data";
    options.systemDate = "04-10-1987";
    options.commandLine = install ? "INSTALL" : "";

    const std::unique_ptr<orr::FileSystem> disk = orr::makeDiskFileSystem();
    orr::ErrorChannel errors;
    orr::ProgramFiles files(*disk, options.directory, errors);
    orr::HeadlessConsole console(playable(orr::parseKeyScript(keys)), dir.path());
    orr::Machine pc(console, files);
    try {
        orr::startProgram(pc, options);
    } catch (const orr::ProgramQuit& quit) {
        check(quit.message.find('\n') == std::string::npos, "the closing message is one line");
        check(quit.status != 0 || quit.message.empty(), "a plain quit says nothing");
    }
    check(pc.cursorRow() >= 1 && pc.cursorRow() <= orr::Machine::rows, "the cursor row stays on the screen");
    check(pc.cursorColumn() >= 1 && pc.cursorColumn() <= orr::Machine::columns, "the cursor column stays on the screen");
    const auto pixels = static_cast<std::size_t>(pc.width()) * static_cast<std::size_t>(pc.height());
    check(pc.framebuffer().size() == pixels, "the framebuffer fits the mode");
    return 0;
}
