// Code page 437, the PC's character set, as Unicode: the screen dumps, the
// font loader and the key scripts translate through this one table.
#pragma once

#include <optional>
#include <string>

namespace orr {

// The Unicode character a CP437 byte shows on the screen (0 gives U+0000;
// 1-31 and 127 are the PC's graphic symbols, not control characters).
char32_t cp437ToUnicode(unsigned char byte);

// The CP437 byte that shows a Unicode character, if the code page has one.
std::optional<unsigned char> unicodeToCp437(char32_t character);

// Appends a Unicode character to a string as UTF-8.
void appendUtf8(std::string& out, char32_t character);

}  // namespace orr
