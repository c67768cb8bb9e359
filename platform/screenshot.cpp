// Finding the next free screenshot number, and saving a screenshot there.
#include "platform/screenshot.h"

#include <algorithm>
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

namespace {

// The picture as the screen shows it, 4:3 in square pixels, for viewers that
// ignore a PNG's pixel aspect: twice the display's width, each row repeated
// (the nearest one) to three quarters of that height.
RenderedFrame squarePixels(const RenderedFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return frame;
    RenderedFrame out;
    out.width = frame.width * 2;
    out.height = out.width * 3 / 4;
    const auto width = static_cast<std::size_t>(out.width);
    out.rgba.resize(width * static_cast<std::size_t>(out.height) * 4);
    for (int y = 0; y < out.height; ++y) {
        const auto from = static_cast<std::size_t>(y * frame.height / out.height) * static_cast<std::size_t>(frame.width) * 4;
        std::uint8_t* row = out.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (std::size_t x = 0; x < width; ++x)
            std::copy_n(frame.rgba.data() + from + x / 2 * 4, 4, row + x * 4);
    }
    return out;
}

}  // namespace

std::optional<std::string> screenshotPng(const RenderedFrame& rendered) {
    const RenderedFrame frame = squarePixels(rendered);
    return encodePng(frame.width, frame.height, frame.rgba, densityFor4by3(frame.width, frame.height));
}

std::optional<std::filesystem::path> saveScreenshot(const DisplayState& display, Phosphor phosphor,
                                                    const std::filesystem::path& dir) {
    RenderedFrame rendered;
    renderDisplay(display, phosphor, true, rendered);
    const auto png = screenshotPng(rendered);
    const auto path = nextScreenshotPath(dir);
    if (!png || !path || makeDiskFileSystem()->replaceFile(*path, *png) != FileFault::none) return std::nullopt;
    return path;
}

}  // namespace orr
