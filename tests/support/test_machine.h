// A machine for unit tests: keys from the scripted console, beeps counted,
// files in a fresh temporary directory that is removed afterwards.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/files.h"
#include "platform/machine.h"
#include "support/scripted_console.h"

namespace orr::test {

class TempDirectory {
public:
    TempDirectory() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("orramund-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDirectory() { std::error_code ec; std::filesystem::remove_all(path_, ec); }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Everything a test needs to drive one emulated PC.
struct TestMachine {
    TempDirectory dir;
    ScriptedConsole console;
    std::unique_ptr<FileSystem> fs = makeDiskFileSystem();
    ErrorChannel errors;
    std::unique_ptr<ProgramFiles> files;
    std::unique_ptr<Machine> pc;

    TestMachine() {
        files = std::make_unique<ProgramFiles>(*fs, dir.path(), errors);
        pc = std::make_unique<Machine>(console, *files);
    }
};

}  // namespace orr::test
