// Number templates: "#" a digit position, "." the decimal point, every other
// character printed as it stands; values rounded, right-aligned, blank-filled;
// a value too wide for its field printed in full after "%". And the free
// number format for numbers printed without a template.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace orr {

// Fills the template's fields with the values, left to right; output stops
// just before the first field that has no value.
std::string formatTemplate(std::string_view pattern, std::span<const double> values);
inline std::string formatTemplate(std::string_view pattern, std::initializer_list<double> values) {
    return formatTemplate(pattern, std::span<const double>(values.begin(), values.size()));
}

// A number without a template: a blank or a minus sign, the digits without
// trailing zeros, and a trailing blank (" 5 ", "-2.5 ").
std::string freeNumber(double value);

}  // namespace orr
