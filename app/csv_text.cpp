// Shortest numbers and quoted text for the table's CSV.
#include "app/csv_text.h"

#include <charconv>
#include <cmath>

namespace orr {

namespace {
// Whole numbers below this are written as integers, which is quicker and
// gives the same text as the shortest form of the double.
constexpr double wholeLimit = 1e15;
}  // namespace

void appendCsvNumber(std::string& text, double value) {
    char digits[32];
    std::to_chars_result result{};
    if (std::fabs(value) < wholeLimit && value == std::trunc(value) && !(value == 0 && std::signbit(value))) {
        result = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    } else {
        result = std::to_chars(digits, digits + sizeof digits, value);
    }
    text.append(digits, result.ptr);
}

void appendCsvText(std::string& text, std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        text.append(value);
        return;
    }
    text += '"';
    for (char c : value) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

}  // namespace orr
