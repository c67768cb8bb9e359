// The keys of the emulated PC as its keyboard delivers them: key text that is
// one character, or a zero byte followed by the key's scan code.
#pragma once

#include <string>

namespace orr {

// Key text: empty, one character, or a zero byte followed by a scan code.
using KeyText = std::string;

namespace scan {
inline constexpr unsigned char up = 72, left = 75, right = 77, down = 80;
inline constexpr unsigned char f1 = 59;  // F1 to F10 are 59 to 68
}  // namespace scan

inline KeyText extendedKey(unsigned char scanCode) { return KeyText(1, '\0') + static_cast<char>(scanCode); }

}  // namespace orr
