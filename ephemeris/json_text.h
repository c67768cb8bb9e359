// The pieces of a JSON line written straight into its text: numbers and
// strings with exactly the bytes nlohmann's compact dump gives them.
#pragma once

#include <string>
#include <string_view>

namespace orr {

// A finite double as the dump writes it ("1.0", "-0.0", "1e+300").
void appendJsonNumber(std::string& text, double value);

// A quoted string escaped as the dump escapes it (UTF-8 kept as it is).
void appendJsonText(std::string& text, std::string_view value);

}  // namespace orr
