// Reading and writing ORRAMUND.CFG through the program directory.
#include "shell/config_file.h"

#include <fstream>

#include "platform/error_channel.h"

namespace orr {
namespace {

// The first `limit` bytes of a file that the file system found too long to
// read whole: only the start of the configuration file counts.
FileRead readHead(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {FileFault::accessError, {}};
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return {FileFault::none, std::move(bytes)};
}

// The start of the file; a fault is raised before it is returned.
FileRead readStart(ProgramFiles& files) {
    const std::filesystem::path path = files.pathOf(configFileName);
    FileRead result = files.fileSystem().readFile(path, configReadLimit);
    if (result.fault == FileFault::tooLarge) result = readHead(path, configReadLimit);
    if (result.fault != FileFault::none) {
        const int number = errorNumberOf(result.fault);
        files.errors().raise(number, std::string(errorMessage(number)) + ": " + path.string());
    }
    return result;
}

}  // namespace

std::string firstItem(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    const std::size_t end = text.find_first_of(",\r\n", start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

ConfigItem readConfig(ProgramFiles& files) {
    const FileRead read = readStart(files);
    if (read.fault == FileFault::notFound) return {};
    if (read.fault != FileFault::none)
        return {{}, std::string(configFileName) + " cannot be read: " + std::string(faultText(read.fault))};
    if (read.bytes.empty()) {
        files.errors().raise(errnum::inputPastEnd, configFileName);
        return {};
    }
    return {firstItem(read.bytes), {}};
}

std::string readConfigItem(ProgramFiles& files) { return readConfig(files).item; }

FileFault writeConfigDigit(ProgramFiles& files, char digit, bool raise) {
    const FileFault fault = files.tryWrite(configFileName, std::string(1, digit) + "\r\n");
    if (fault != FileFault::none && raise)
        files.errors().raise(errorNumberOf(fault), files.pathOf(configFileName).string());
    return fault;
}

}  // namespace orr
