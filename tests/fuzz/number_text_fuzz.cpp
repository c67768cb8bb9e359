// Fuzzes the reading of typed and filed numbers: what is taken is exactly the
// longest decimal number at the start (sign, digits, point, exponent), its
// value is that of the C library read in the "C" locale, and it is finite.
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "base/number_text.h"

using orr::fuzz::check;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// The end of the longest number that starts at `at`, or `at` when none does.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    std::size_t i = at;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t wholeEnd = digitsFrom(text, i);
    std::size_t end = wholeEnd;
    if (end < text.size() && text[end] == '.') end = digitsFrom(text, end + 1);
    if (end - i == 0 || (end - i == 1 && text[i] == '.')) return at;  // no digit at all
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (const std::size_t exponentEnd = digitsFrom(text, e); exponentEnd > e) end = exponentEnd;
    }
    return end;
}

// The value of a number text as the C library reads it, with an overflow
// given as the largest double.
double referenceValue(std::string_view number) {
    const std::string copy(number);
    const double value = std::strtod(copy.c_str(), nullptr);
    if (std::isinf(value)) return std::copysign(DBL_MAX, value);
    return value;
}

bool sameValue(double a, double b) {
    // Equal, or both zero whatever their signs.
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    const std::size_t end = numberEnd(text, start);
    const bool begins = end > start;

    const std::optional<orr::ParsedNumber> leading = orr::leadingNumber(text);
    check(leading.has_value() == begins, "a number is found exactly where one begins");
    const double atStart = orr::numberAtStart(text);
    check(std::isfinite(atStart), "the number at the start is finite");
    if (leading) {
        check(std::isfinite(leading->value), "a number read is finite");
        check(leading->length == end, "the whole longest number is taken, blanks before it included");
        check(sameValue(leading->value, referenceValue(text.substr(start, end - start))),
              "the value is the correctly rounded decimal");
        check(sameValue(atStart, leading->value), "numberAtStart agrees with leadingNumber");
    } else {
        check(atStart == 0, "no number at the start gives 0");
    }

    // A number alone: blanks around one number, or nothing but blanks.
    std::size_t rest = begins ? end : start;
    while (rest < text.size() && isBlank(text[rest])) ++rest;
    const bool blankOnly = !begins && start == text.size();
    const bool alone = (begins && rest == text.size()) || blankOnly;
    const std::optional<double> number = orr::numberAlone(text);
    if (number) check(std::isfinite(*number), "a number alone is finite");
    if (!alone) check(!number.has_value(), "text beyond the number is refused");
    if (begins && rest == text.size()) {
        check(number.has_value(), "one number with blanks around it is accepted");
        check(sameValue(*number, leading->value), "numberAlone agrees with leadingNumber");
    }
    if (blankOnly) check(number.has_value() && *number == 0, "a blank text is 0");
    return 0;
}
