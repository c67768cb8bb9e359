// Screen dumps of the emulated PC: the text grid as UTF-8 lines, the cells as
// a JSON object and the display as a PNG, written by {SHOT name}.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/display_state.h"

namespace orr {

// The 25 lines of 80 characters of the screen, each ending in '\n': every
// cell's CP437 character as Unicode in UTF-8, byte 0 shown as a blank.
std::string screenText(const DisplayState& display);

// The cells as one JSON object: mode, text, fg, bg, blink, legend, cursor, beeps.
std::string screenJson(const DisplayState& display);

// The display as shown, at its native size, as PNG bytes.
std::string screenPng(const DisplayState& display);

// A shot that could not be written (the folder cannot be made, a disk fault).
struct ShotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes name.txt, name.json and name.png into `dir` (made when missing), each
// through a temporary file renamed over the old one. Throws ShotError.
void writeShot(const DisplayState& display, const std::filesystem::path& dir, std::string_view name);

}  // namespace orr
