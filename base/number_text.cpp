// Decimal numbers as the PC reads them: the grammar is checked by hand, the
// value comes from std::from_chars, so neither the locale nor strtod's extra
// forms (inf, nan, hexadecimal) can change what is accepted.
#include "base/number_text.h"

#include <charconv>
#include <limits>

#ifdef __EMSCRIPTEN__
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace orr {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && isBlank(text[at])) ++at;
    return at;
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// Where the number starting at `at` (after the sign) ends, or `at` when there is none.
std::size_t numberEnd(std::string_view text, std::size_t at) {
    const std::size_t intEnd = skipDigits(text, at);
    std::size_t end = intEnd;
    bool digits = intEnd > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fracEnd = skipDigits(text, end + 1);
        digits = digits || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!digits) return at;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        const std::size_t expEnd = skipDigits(text, e);
        if (expEnd > e) end = expEnd;  // an exponent without digits is not part of the number
    }
    return end;
}

// Whether an unsigned decimal text that from_chars found out of range is too
// large (rather than too small): its first significant digit's place plus the
// exponent decides.
bool isOverflow(std::string_view digits) {
    long long place = 0;  // decimal exponent of the first significant digit, plus one
    bool seenPoint = false, seenSignificant = false;
    std::size_t i = 0;
    for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
        const char c = digits[i];
        if (c == '.') { seenPoint = true; continue; }
        if (!seenSignificant && c == '0') { if (seenPoint) --place; continue; }
        if (!seenSignificant) seenSignificant = true;
        if (!seenPoint) ++place;
    }
    if (!seenSignificant) return false;
    long long exponent = 0;
    bool negative = false;
    if (i < digits.size()) {
        ++i;
        if (i < digits.size() && (digits[i] == '+' || digits[i] == '-')) negative = digits[i++] == '-';
        for (; i < digits.size(); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (digits[i] - '0');
    }
    return place + (negative ? -exponent : exponent) > 0;
}

#ifdef __EMSCRIPTEN__
// The web build's C++ library has no from_chars for doubles. Its strtod reads
// the text that the grammar let through the same way: it has no locale, and
// the grammar keeps inf, nan and hexadecimal out.
std::errc readDouble(std::string_view text, double& value) {
    const std::string copy(text);
    errno = 0;
    value = std::strtod(copy.c_str(), nullptr);
    return errno == ERANGE ? std::errc::result_out_of_range : std::errc{};
}
#else
std::errc readDouble(std::string_view text, double& value) {
    return std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general).ec;
}
#endif

double valueOf(std::string_view unsignedText, bool negative) {
    double value = 0;
    const std::errc ec = readDouble(unsignedText, value);
    if (ec == std::errc::result_out_of_range)
        value = isOverflow(unsignedText) ? std::numeric_limits<double>::max() : 0.0;
    else if (ec != std::errc{})
        value = 0;
    return negative ? -value : value;
}

}  // namespace

std::optional<ParsedNumber> leadingNumber(std::string_view text) {
    std::size_t at = skipBlanks(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    const std::size_t end = numberEnd(text, at);
    if (end == at) return std::nullopt;
    return ParsedNumber{valueOf(text.substr(at, end - at), negative), end};
}

double numberAtStart(std::string_view text) {
    const auto n = leadingNumber(text);
    return n ? n->value : 0.0;
}

std::optional<double> numberAlone(std::string_view text) {
    if (skipBlanks(text, 0) == text.size()) return 0.0;
    const auto n = leadingNumber(text);
    if (!n || skipBlanks(text, n->length) != text.size()) return std::nullopt;
    return n->value;
}

}  // namespace orr
