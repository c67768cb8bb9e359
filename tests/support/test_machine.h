// A machine for unit tests: keys from a queue, beeps counted, files in a
// fresh temporary directory that is removed afterwards.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/machine.h"
#include "platform/program_quit.h"

namespace orr::test {

// Keys typed by the test, one per read; when they are used up the next read
// ends the program as F10 does.
class QueueConsole : public Console {
public:
    std::deque<std::string> keys;
    int idlePolls = 0;  // the next polls that find no key
    int beeps = 0;

    void type(const std::string& text) { for (char c : text) keys.emplace_back(1, c); }
    void press(const std::string& keyText) { keys.push_back(keyText); }

    std::optional<std::string> nextKey(const DisplayState&, KeyWait wait) override {
        if (wait != KeyWait::block && idlePolls > 0) { --idlePolls; return std::nullopt; }
        if (keys.empty()) throw ProgramQuit{0, {}};
        std::string k = keys.front();
        keys.pop_front();
        return k;
    }
    void beep() override { ++beeps; }
};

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
    QueueConsole console;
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
