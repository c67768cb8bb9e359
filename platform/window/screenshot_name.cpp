// Finding the next free screenshot number.
#include "platform/window/screenshot_name.h"

#include <cstdio>

namespace orr {

std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& dir) {
    for (int number = 1; number <= maxScreenshotNumber; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "orramund-%04d.png", number);
        std::error_code ec;
        const std::filesystem::path path = dir / name;
        // A name whose state cannot be read counts as taken: never overwrite.
        const bool taken = std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
        if (!taken) return path;
    }
    return std::nullopt;
}

}  // namespace orr
