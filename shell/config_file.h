// ORRAMUND.CFG: one line holding the display mode digit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace orr {

inline constexpr std::string_view configFileName = "ORRAMUND.CFG";

// Only the start of the file is looked at, so a huge or binary file is harmless
// (a longer file is not an error: its first item still counts).
inline constexpr std::size_t configReadLimit = 4096;

// The first item of the text: leading blanks skipped, ending at a comma or at
// the end of the first line.
std::string firstItem(std::string_view text);

// The file's first item, and why the file could not be read when it exists
// but cannot be (shown on the selection screen; empty otherwise).
struct ConfigItem {
    std::string item;
    std::string problem;
};

// Reads the file's first item. A missing or unreadable file and an empty one
// are raised as errors (53, the file's fault, 62 input past end); the handler
// decides, and when it lets the program go on the item is empty.
ConfigItem readConfig(ProgramFiles& files);
std::string readConfigItem(ProgramFiles& files);

// Writes the digit followed by CR LF; a failed write is raised as an error
// (unless `raise` is false) and its fault returned (none when written).
FileFault writeConfigDigit(ProgramFiles& files, char digit, bool raise = true);

}  // namespace orr
