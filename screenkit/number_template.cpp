// The number-template formatter used by every screen: "#" digit positions,
// "." the decimal point, other characters printed as they stand.
#include "screenkit/number_template.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

namespace orr {
namespace {

// From here on a value is written with an exponent (1E+16 has seventeen digits).
constexpr double largestPlainValue = 1e16;

// One "#...#.##" field of a template: where it starts and its shape.
struct Field {
    std::size_t start = 0;
    std::size_t length = 0;    // characters, the point included
    int integerPositions = 0;  // "#" before the point
    int decimals = 0;          // "#" after the point
    bool hasPoint = false;
};

// The field that begins at `at` (a "#", or a "." directly followed by "#").
Field readField(std::string_view pattern, std::size_t at) {
    Field f;
    f.start = at;
    std::size_t i = at;
    while (i < pattern.size() && pattern[i] == '#') { ++f.integerPositions; ++i; }
    if (i < pattern.size() && pattern[i] == '.') {
        f.hasPoint = true;
        ++i;
        while (i < pattern.size() && pattern[i] == '#') { ++f.decimals; ++i; }
    }
    f.length = i - at;
    return f;
}

bool startsField(std::string_view pattern, std::size_t at) {
    if (pattern[at] == '#') return true;
    return pattern[at] == '.' && at + 1 < pattern.size() && pattern[at + 1] == '#';
}

// The digits of a whole-number double, exactly.
std::string wholeDigits(double whole) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string("0");
}

// |value| rounded to `decimals` places, a half away from zero, judged on the
// value exactly as stored: the whole part is split off exactly and the
// rounding error of the scaled fraction is recovered with fma, so that 1.005
// (stored just below the half) is not taken for a half. Gives the digits
// with the point left out.
std::string roundedDigits(double magnitude, int decimals) {
    double whole = std::floor(magnitude);
    const double fraction = magnitude - whole;  // exact
    const double scale = std::pow(10.0, decimals);
    const double product = fraction * scale;
    const double error = std::fma(fraction, scale, -product);
    const double below = std::floor(product);
    double scaled = ((product - (below + 0.5)) + error >= 0) ? below + 1 : below;
    if (scaled >= scale) { whole += 1; scaled -= scale; }
    std::string digits = wholeDigits(whole);
    if (decimals > 0) {
        const std::string tail = wholeDigits(scaled);
        digits.append(static_cast<std::size_t>(decimals) - std::min<std::size_t>(tail.size(), decimals), '0');
        digits += tail;
    }
    return digits;
}

// A value that is no number keeps to its field, so that nothing beside it
// moves: its name where the field is wide enough, else the field in stars.
std::string nonFiniteText(const Field& f, double value) {
    const std::string name = std::isnan(value) ? "NaN" : value < 0 ? "-inf" : "inf";
    return name.size() <= f.length ? name : std::string(f.length, '*');
}

// The value as the field shows it, without padding: sign, digits, point.
// `fits` is false when it needs more positions than the field has.
std::string fieldText(const Field& f, double value, bool& fits) {
    if (!std::isfinite(value)) {
        fits = true;
        return nonFiniteText(f, value);
    }
    const bool negative = value < 0;  // -0.0 carries no sign
    if (std::fabs(value) >= largestPlainValue) {
        // Beyond double precision's sixteen digits the digits are noise: the
        // number is written with an exponent, as numbers without a template are.
        const std::string free = freeNumber(value);
        fits = false;  // no field holds seventeen digits' worth
        return free.substr(free[0] == ' ' ? 1 : 0, free.size() - (free[0] == ' ' ? 2 : 1));
    }
    std::string digits = roundedDigits(std::fabs(value), f.decimals);
    if (digits.size() <= static_cast<std::size_t>(f.decimals))
        digits.insert(0, static_cast<std::size_t>(f.decimals) + 1 - digits.size(), '0');
    std::string text = digits.substr(0, digits.size() - static_cast<std::size_t>(f.decimals));
    // A field with no position before the point drops the lone 0 there.
    if (f.integerPositions == 0 && text == "0") text.clear();
    if (f.hasPoint) text += '.' + digits.substr(digits.size() - static_cast<std::size_t>(f.decimals));
    if (negative) text.insert(0, 1, '-');
    fits = text.size() <= f.length;
    return text;
}

}  // namespace

std::string formatTemplate(std::string_view pattern, std::span<const double> values) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (!startsField(pattern, i)) { out += pattern[i++]; continue; }
        const Field f = readField(pattern, i);
        if (next >= values.size()) break;  // no value left: stop before the field
        bool fits = true;
        std::string text = fieldText(f, values[next++], fits);
        if (fits) out.append(f.length - text.size(), ' ').append(text);
        else out.append("%").append(text);
        i = f.start + f.length;
    }
    return out;
}

}  // namespace orr
