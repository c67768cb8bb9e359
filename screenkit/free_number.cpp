// Numbers printed without a template: a blank or a minus sign, the digits
// with no trailing zeros, then a blank, as the entry screens show values.
#include <cmath>
#include <cstdio>
#include <string>

#include "screenkit/number_template.h"

namespace orr {

namespace {
// Double precision shows at most sixteen significant digits, so float noise
// such as 0.30000000000000004 reads 0.3.
constexpr int significantDigits = 16;
}  // namespace

std::string freeNumber(double value) {
    if (std::isnan(value)) return " NaN ";
    if (std::isinf(value)) return value < 0 ? "-inf " : " inf ";
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, std::fabs(value));
    std::string digits(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return (value < 0 ? "-" : " ") + digits + " ";
}

}  // namespace orr
