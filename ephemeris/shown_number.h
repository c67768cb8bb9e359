// A number as the ephemeris command's messages and help show it: the
// stream's default form, six significant digits (50, -49058, 1e+15).
#pragma once

#include <sstream>
#include <string>

namespace orr {

inline std::string shownNumber(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace orr
