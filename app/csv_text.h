// The cells of a CSV table: numbers in their shortest form that reads back
// as the same double (-0 kept as "-0"), text quoted as RFC 4180 asks.
#pragma once

#include <string>
#include <string_view>

namespace orr {

void appendCsvNumber(std::string& text, double value);
void appendCsvText(std::string& text, std::string_view value);

}  // namespace orr
