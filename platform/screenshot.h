// The front ends' numbered screenshots: orramund-0001.png, orramund-0002.png, ...
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/render.h"

namespace orr {

struct DisplayState;

inline constexpr int maxScreenshotNumber = 9999;

// The first name of the series that no file in `dir` has yet; nothing once
// all of them are taken.
std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& dir);

// The picture of a rendered display as a saved screenshot holds it: 4:3 in
// square pixels, twice the display's width, as PNG bytes; nothing when it
// cannot be encoded. The README's pictures are made with it too.
std::optional<std::string> screenshotPng(const RenderedFrame& rendered);

// Saves the display as shown (in the phosphor given, 4:3 in square pixels,
// twice the display's width) as the next PNG of the series in `dir`, written whole through a temporary file; the file written,
// or nothing when it could not be.
std::optional<std::filesystem::path> saveScreenshot(const DisplayState& display, Phosphor phosphor,
                                                    const std::filesystem::path& dir);

}  // namespace orr
