// Numbers as the PC reads them from entries and files: an optional sign,
// digits with an optional decimal point, an optional exponent. Nothing else
// (no inf, nan, hexadecimal or locale commas). Independent of the C locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orr {

struct ParsedNumber {
    double value = 0;        // a magnitude beyond the largest double gives ±the largest double
    std::size_t length = 0;  // characters taken from the text, leading blanks included
};

// The number at the start of the text (leading blanks skipped), if it begins with one.
std::optional<ParsedNumber> leadingNumber(std::string_view text);

// The value of "the number at the start of the text": 0 when there is none.
double numberAtStart(std::string_view text);

// The text as one number alone (blanks around it allowed); a blank or empty
// text gives 0; anything else that is not one number gives nothing.
std::optional<double> numberAlone(std::string_view text);

}  // namespace orr
