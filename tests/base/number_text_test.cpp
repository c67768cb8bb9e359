// The PC's number grammar, independent of the locale and of strtod's extras.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>

#include "base/number_text.h"

namespace orr {
namespace {

// What a number too large for a double becomes, in place of infinity.
constexpr double largest = std::numeric_limits<double>::max();

struct AloneCase {
    const char* text;
    std::optional<double> value;
};

// Blank text is zero, but a sign or a point without digits is no number. Blanks around a number
// are allowed, within it they are not.
const AloneCase aloneCases[] = {
    {"", 0.0},          {" ", 0.0},           {"   ", 0.0},        {"12abc", std::nullopt},
    {"1e", std::nullopt}, {".", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
    {"-0", -0.0},       {"1e999", largest},   {"-1e999", -largest}, {"1e-999", 0.0},
    {"nan", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"0x10", std::nullopt},
    {"1,5", std::nullopt}, {"  3.5e-2 ", 0.035}, {"5.", 5.0},         {".5", 0.5},
    {"+7", 7.0},        {"1E+3", 1000.0},     {"2 3", std::nullopt}, {"1e+", std::nullopt},
    {"--1", std::nullopt}, {"12", 12.0},      {"\t4\t", 4.0},      {"1.5.2", std::nullopt},
};

TEST(NumberText, NumberAloneTable) {
    for (const AloneCase& c : aloneCases) {
        const auto got = numberAlone(c.text);
        // Checked first, since both values are dereferenced below.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (!got) continue;
        EXPECT_EQ(*got, *c.value) << '"' << c.text << '"';
        // Tells -0 from 0, which compare as equal.
        EXPECT_EQ(std::signbit(*got), std::signbit(*c.value)) << '"' << c.text << '"';
    }
}

TEST(NumberText, LeadingNumberTakesTheLongestNumberOnly) {
    // The length counts from the start of the text, leading blanks included: "  -3.5x" has 2 + 4 =
    // 6. An exponent without digits is left out, so "1e+" has length 1.
    struct Case { const char* text; double value; std::size_t length; };
    const Case cases[] = {
        {"12abc", 12, 2}, {"  -3.5x", -3.5, 6}, {"1e", 1, 1}, {"1e+", 1, 1}, {"2e3,4", 2000, 3},
        {"0x10", 0, 1}, {"1,5", 1, 1}, {" .25 ", 0.25, 4},
    };
    for (const Case& c : cases) {
        const auto n = leadingNumber(c.text);
        ASSERT_TRUE(n) << c.text;
        EXPECT_EQ(n->value, c.value) << c.text;
        EXPECT_EQ(n->length, c.length) << c.text;
    }
    for (const char* text : {"", "  ", "abc", ".", "-", "e5", "inf", "nan"}) EXPECT_FALSE(leadingNumber(text)) << text;
}

TEST(NumberText, NumberAtStartIsZeroWithoutANumber) {
    EXPECT_EQ(numberAtStart("abc"), 0);
    EXPECT_EQ(numberAtStart(""), 0);
    EXPECT_EQ(numberAtStart(" 42 apples"), 42);
    // The exponent itself is too long for an integer, yet the result is the largest double.
    EXPECT_EQ(numberAtStart("1e99999999999999999999"), largest);
    // Zero digits stay zero, however large the exponent.
    EXPECT_EQ(numberAtStart("0.000e99999"), 0);
}

TEST(NumberText, TheLocaleDoesNotChangeThePoint) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // A copy, because the next setlocale call may overwrite the text that old points to.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(numberAlone("1.5"), 1.5);
    // Under this locale strtod would take the comma as the decimal point.
    EXPECT_FALSE(numberAlone("1,5"));
    // The locale belongs to the whole process, so later tests need the old one back.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
}  // namespace orr
