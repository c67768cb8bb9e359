// The window's numbered screenshots: orramund-0001.png, orramund-0002.png, ...
#pragma once

#include <filesystem>
#include <optional>

namespace orr {

inline constexpr int maxScreenshotNumber = 9999;

// The first name of the series that no file in `dir` has yet; nothing once
// all of them are taken.
std::optional<std::filesystem::path> nextScreenshotPath(const std::filesystem::path& dir);

}  // namespace orr
