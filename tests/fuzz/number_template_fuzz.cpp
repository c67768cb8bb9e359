// Fuzzes the number-template formatter and the free number format. A template
// built from literal text and fields of known shape lets every field be found
// again in the output: a value that fits fills its field exactly and reads
// back as itself rounded; one that does not is marked with "%". Raw patterns
// and values (NaN, infinities, huge magnitudes) must merely stay safe.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "screenkit/number_template.h"

using orr::fuzz::check;

namespace {

constexpr int largestIntegerPositions = 18;
constexpr int largestDecimals = 12;
// From this magnitude on a value is shown with an exponent after "%", whatever
// the field: its digits past double precision's sixteen would be noise.
constexpr double largestPlainValue = 1e16;
// Characters that separate fields: none of them can belong to a number's text.
constexpr std::string_view literals = " :/()<>=*|,;xXyz\xF8\xE0\xEB";

struct FieldShape {
    int integerPositions;
    int decimals;
    bool hasPoint;
    std::size_t length() const { return static_cast<std::size_t>(integerPositions + decimals + (hasPoint ? 1 : 0)); }
};

double pickValue(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: return in.ConsumeFloatingPoint<double>();  // any double, NaN and infinities included
        case 1: return std::nan("");
        case 2: return in.ConsumeBool() ? HUGE_VAL : -HUGE_VAL;
        case 3: return static_cast<double>(in.ConsumeIntegralInRange<std::int64_t>(-99999, 99999)) / 100;
        case 4: return in.ConsumeFloatingPointInRange<double>(-1e6, 1e6);
        default: return std::ldexp(in.ConsumeFloatingPointInRange<double>(-1, 1), in.ConsumeIntegralInRange(-60, 60));
    }
}

enum class Width { fits, overflows, unsure, notANumber };

// Whether the value, rounded to the field's decimals, fits the field (values
// below 1E16 only): a minus
// sign, the whole digits (one 0 for a value below 1, none when the field has
// no position before the point), the point and the decimals. Values near a
// rounding edge or a power of ten are left unjudged.
Width widthFor(double value, const FieldShape& f) {
    if (!std::isfinite(value)) return Width::notANumber;
    if (std::fabs(value) >= largestPlainValue) return Width::overflows;
    const long double scale = std::pow(10.0L, f.decimals);
    const long double scaled = std::fabs(static_cast<long double>(value)) * scale;
    const long double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5L) < 1e-6L) return Width::unsure;
    const long double whole = std::floor(std::round(scaled) / scale + 1e-9L);
    int wholeDigits = f.integerPositions == 0 ? 0 : 1;
    if (whole >= 1) {
        const long double digits = std::log10(whole);
        if (std::fabs(digits - std::round(digits)) < 1e-9L) return Width::unsure;
        wholeDigits = static_cast<int>(std::floor(digits)) + 1;
    }
    const std::size_t needed = static_cast<std::size_t>((value < 0 ? 1 : 0) + wholeDigits) +
                               (f.hasPoint ? 1 + static_cast<std::size_t>(f.decimals) : 0);
    return needed <= f.length() ? Width::fits : Width::overflows;
}

void checkFittingField(std::string_view shown, double value, const FieldShape& f) {
    check(shown.size() == f.length(), "a value that fits fills its field exactly");
    const std::size_t first = shown.find_first_not_of(' ');
    check(first != std::string_view::npos, "a field shows at least one character");
    const std::string digits(shown.substr(first));
    check(digits.find(' ') == std::string::npos, "blanks only on the left");
    if (f.hasPoint) check(shown[shown.size() - static_cast<std::size_t>(f.decimals) - 1] == '.', "the point stays in place");
    char* end = nullptr;
    const double back = std::strtod(digits.c_str(), &end);
    check(end == digits.c_str() + digits.size(), "a field shows one number");
    const double unit = std::pow(10.0, -f.decimals);
    check(std::fabs(back - value) <= unit / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15, "the field shows the rounded value");
    const std::size_t firstDigit = digits[0] == '-' ? 1 : 0;
    if (std::fabs(value) >= 1) check(digits.size() > firstDigit && digits[firstDigit] != '0', "no leading zero");
}

void checkNotANumber(std::string_view shown, const FieldShape& f) {
    check(shown.size() == f.length(), "a value that is no number fills its field exactly");
    check(shown.find_first_of("0123456789") == std::string_view::npos, "a value that is no number shows no digits");
}

// A template of known fields and literals, checked field by field.
void structured(FuzzedDataProvider& in) {
    std::vector<FieldShape> fields;
    std::vector<std::string> gaps(1);
    std::string pattern;
    const int count = in.ConsumeIntegralInRange(1, 6);
    for (int k = 0; k < count; ++k) {
        FieldShape f{in.ConsumeIntegralInRange(0, largestIntegerPositions), in.ConsumeIntegralInRange(0, largestDecimals),
                     in.ConsumeBool()};
        if (!f.hasPoint) f.decimals = 0;
        if (f.integerPositions == 0 && f.decimals == 0) f.integerPositions = 1;
        fields.push_back(f);
        pattern += std::string(static_cast<std::size_t>(f.integerPositions), '#');
        if (f.hasPoint) pattern += '.' + std::string(static_cast<std::size_t>(f.decimals), '#');
        std::string gap(1, literals[in.ConsumeIntegralInRange<std::size_t>(0, literals.size() - 1)]);
        for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
            gap += literals[in.ConsumeIntegralInRange<std::size_t>(0, literals.size() - 1)];
        pattern += gap;
        gaps.push_back(gap);
    }
    const std::size_t valueCount = in.ConsumeIntegralInRange<std::size_t>(0, fields.size());
    std::vector<double> values;
    for (std::size_t k = 0; k < valueCount; ++k) values.push_back(pickValue(in));

    const std::string out = orr::formatTemplate(pattern, values);
    std::string_view rest(out);
    for (std::size_t k = 0; k < values.size(); ++k) {
        check(rest.substr(0, gaps[k].size()) == gaps[k], "literal text printed as it stands");
        rest.remove_prefix(gaps[k].size());
        const FieldShape& f = fields[k];
        if (!rest.empty() && rest[0] == '%') {
            check(widthFor(values[k], f) != Width::fits, "\"%\" only for a value too wide for its field");
            const std::size_t stop = rest.find(gaps[k + 1]);
            check(stop != std::string_view::npos, "the literal after an overflowing field follows it");
            rest.remove_prefix(stop);
        } else {
            const Width width = widthFor(values[k], f);
            check(width != Width::overflows, "a value too wide for its field is marked with \"%\"");
            if (width == Width::fits) checkFittingField(rest.substr(0, f.length()), values[k], f);
            if (width == Width::notANumber) checkNotANumber(rest.substr(0, f.length()), f);
            rest.remove_prefix(std::min(rest.size(), f.length()));
        }
    }
    check(rest == gaps[values.size()], "output stops just before the first field without a value");
}

// Any pattern and any values: safe, and a field that fits never widens the text.
void raw(FuzzedDataProvider& in) {
    std::vector<double> values;
    for (std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 8); n > 0; --n) values.push_back(pickValue(in));
    const std::string pattern = in.ConsumeRemainingBytesAsString();
    const std::string out = orr::formatTemplate(pattern, values);
    if (out.find('%') == std::string::npos) check(out.size() <= pattern.size(), "without overflow the text is no wider");
}

void freeNumber(FuzzedDataProvider& in) {
    const double value = pickValue(in);
    const std::string text = orr::freeNumber(value);
    check(text.size() >= 3 && text.back() == ' ', "a free number ends in a blank");
    check(text[0] == ' ' || text[0] == '-', "a free number starts with a blank or a minus sign");
    if (!std::isfinite(value)) return;
    const std::string body = text.substr(1, text.size() - 2);
    check(body.find(' ') == std::string::npos, "one blank on each side");
    char* end = nullptr;
    // Read back in long double: sixteen digits of the largest double lie beyond it.
    const long double back = std::strtold(body.c_str(), &end);
    check(end == body.c_str() + body.size(), "a free number is one number");
    check((text[0] == '-') == (value < 0), "the sign is shown for negative values only");
    const long double magnitude = std::fabs(static_cast<long double>(value));
    check(std::fabs(back - magnitude) <= magnitude * 1e-15L, "sixteen significant digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: structured(in); break;
        case 1: raw(in); break;
        default: freeNumber(in); break;
    }
    return 0;
}
