// Shortest numbers and quoted text for the table's CSV.
#include "ephemeris/csv_text.h"

#include <charconv>
#include <cmath>

namespace orr {

namespace {
// Whole numbers below this are written as integers, which is quicker and
// gives the same text as the shortest form of the double.
constexpr double wholeLimit = 1e15;
}  // namespace

char* writeCsvNumber(char* at, double value) {
    char* const end = at + csvNumberRoom;
    if (std::fabs(value) < wholeLimit && value == std::trunc(value) && !(value == 0 && std::signbit(value)))
        return std::to_chars(at, end, static_cast<long long>(value)).ptr;
    return std::to_chars(at, end, value).ptr;
}

char* writeCsvText(char* at, std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::copy(value.begin(), value.end(), at);
    *at++ = '"';
    for (char c : value) {
        if (c == '"') *at++ = '"';
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

void appendCsvNumber(std::string& text, double value) {
    char digits[csvNumberRoom];
    text.append(digits, writeCsvNumber(digits, value));
}

void appendCsvText(std::string& text, std::string_view value) {
    std::string cell(csvTextRoom(value), '\0');
    cell.resize(static_cast<std::size_t>(writeCsvText(cell.data(), value) - cell.data()));
    text += cell;
}

}  // namespace orr
