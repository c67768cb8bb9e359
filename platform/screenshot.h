// The front ends' numbered screenshots: orramund-0001.png, orramund-0002.png, ...
#pragma once

#include <filesystem>
#include <optional>

#include "platform/render.h"

namespace orr {

struct DisplayState;

inline constexpr int maxScreenshotNumber = 9999;

// The first name of the series that no file in `dir` has yet; nothing once
// all of them are taken.
std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& dir);

// Saves the display as shown (in the phosphor given, 4:3 in square pixels,
// twice the display's width) as the next PNG of the series in `dir`, written whole through a temporary file; the file written,
// or nothing when it could not be.
std::optional<std::filesystem::path> saveScreenshot(const DisplayState& display, Phosphor phosphor,
                                                    const std::filesystem::path& dir);

}  // namespace orr
