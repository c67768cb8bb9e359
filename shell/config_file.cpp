// Reading and writing ORRAMUND.CFG through the program directory.
#include "shell/config_file.h"

#include "platform/error_channel.h"

namespace orr {

std::string firstItem(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    const std::size_t end = text.find_first_of(",\r\n", start);
    return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string readConfigItem(ProgramFiles& files) {
    const std::optional<std::string> bytes = files.read(configFileName, configReadLimit);
    if (!bytes) return {};
    if (bytes->empty()) {
        files.errors().raise(errnum::inputPastEnd, configFileName);
        return {};
    }
    return firstItem(*bytes);
}

void writeConfigDigit(ProgramFiles& files, char digit) {
    files.write(configFileName, std::string(1, digit) + "\r\n");
}

}  // namespace orr
