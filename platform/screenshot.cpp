// Finding the next free screenshot number, and saving a screenshot there.
#include "platform/screenshot.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/png_writer.h"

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

std::optional<std::filesystem::path> saveScreenshot(const DisplayState& display, Phosphor phosphor,
                                                    const std::filesystem::path& dir) {
    RenderedFrame frame;
    renderDisplay(display, phosphor, true, frame);
    const auto png = encodePng(frame.width, frame.height, frame.rgba, densityFor4by3(frame.width, frame.height));
    const auto path = nextScreenshotPath(dir);
    if (!png || !path || makeDiskFileSystem()->replaceFile(*path, *png) != FileFault::none) return std::nullopt;
    return path;
}

}  // namespace orr
