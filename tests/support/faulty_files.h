// The one faulty file system of the tests: the disk, with faults chosen by
// file name (or for every file), the names the program tried to replace, and
// a look at the world just before each read.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace orr::test {

class FaultyFileSystem : public FileSystem {
public:
    std::map<std::string, FileFault> readFaults, writeFaults;  // by file name
    FileFault everyFault = FileFault::none;  // when set, every read and write fails so and no file exists
    std::vector<std::string> writes;         // names of the files the program tried to replace
    std::function<void(const std::filesystem::path&)> beforeRead;

    FileRead readFile(const std::filesystem::path& path, std::size_t maxBytes) override {
        if (beforeRead) beforeRead(path);
        if (const FileFault fault = faultOf(readFaults, path); fault != FileFault::none) return {fault, {}};
        return disk_->readFile(path, maxBytes);
    }
    // A failed write leaves nothing behind, as the disk's own atomic replacement does.
    FileFault replaceFile(const std::filesystem::path& path, std::string_view bytes) override {
        writes.push_back(path.filename().string());
        if (const FileFault fault = faultOf(writeFaults, path); fault != FileFault::none) return fault;
        return disk_->replaceFile(path, bytes);
    }
    bool exists(const std::filesystem::path& path) override {
        return everyFault == FileFault::none && disk_->exists(path);
    }

private:
    FileFault faultOf(const std::map<std::string, FileFault>& faults, const std::filesystem::path& path) const {
        if (everyFault != FileFault::none) return everyFault;
        const auto it = faults.find(path.filename().string());
        return it == faults.end() ? FileFault::none : it->second;
    }

    std::unique_ptr<FileSystem> disk_ = makeDiskFileSystem();
};

}  // namespace orr::test
