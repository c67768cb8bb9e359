// The number-template formatter against every template the screens use, and
// the free number format of the entry screens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "screenkit/number_template.h"

namespace orr {
namespace {

struct TemplateCase {
    std::string pattern;
    std::vector<double> values;
    std::string want;
    const char* what;
};

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

const TemplateCase templateCases[] = {
    // The element columns of the heliocentric page.
    {"###.##", {102.7}, "102.70", "trailing zero decimal"},
    {"###.##", {0.0167}, "  0.02", "below 1 keeps one 0 before the point"},
    {"###.##", {359.996}, "360.00", "rounding carries into a new digit"},
    {"###.##", {-5.5}, " -5.50", "minus sign takes a digit position"},
    {"###.##", {-0.001}, " -0.00", "negative rounding to zero keeps its sign"},
    {"###.##", {-0.0}, "  0.00", "negative zero shows no sign"},
    {"###.##", {0.125}, "  0.13", "an exact half rounds away from zero"},
    {"###.##", {-0.125}, " -0.13", "a negative exact half rounds away from zero"},
    {"###.##", {1.005}, "  1.00", "1.005 is stored just below the half"},
    {"###.##", {1000}, "%1000.00", "too wide: the value in full after %"},
    {"###.##", {-100}, "%-100.00", "too wide with the sign"},
    {"###.##   ###.##", {1, 2}, "  1.00     2.00", "two fields, blanks between"},
    {"###.##   ###.##", {1}, "  1.00   ", "fewer values: stop before the next field"},
    {"###.##   ###.##", {}, "", "no values: nothing before the first field"},
    {"####.##", {-179.999}, "-180.00", "elongation field"},
    {"####.##", {23.999}, "  24.00", "right ascension rounds up"},
    // Hours and minutes, degrees and minutes.
    {"##:##", {5, 7}, " 5: 7", "blank padding, never zeros"},
    {"##:##", {0, 0}, " 0: 0", "zero shows one digit"},
    {"##:##", {23, 59}, "23:59", "full width"},
    {"##:##", {123, 5}, "%123: 5", "an overflow does not disturb the next field"},
    {"###\xF8##", {-12, 20}, "-12\xF8" "20", "signed degrees"},
    {"###\xF8##", {7, 5}, "  7\xF8 5", "small degrees"},
    {"#\xF8##", {0, 30}, "0\xF8" "30", "the small southern form"},
    // The header's date line and the views' date line.
    {"  #### * ## * ## * ##:00  ", {1987, 4, 10, 0}, "  1987 *  4 * 10 *  0:00  ", "header date"},
    {"  #### * ## * ## * ##:00  ", {1987, 4, 10, 13.5}, "  1987 *  4 * 10 * 14:00  ", "hour rounded"},
    {"  #### * ## * ## * ##:00  ", {-44, 3, 15, 0}, "   -44 *  3 * 15 *  0:00  ", "negative year"},
    {"  #### * ## * ## * ##:00  ", {12345, 1, 1, 0}, "  %12345 *  1 *  1 *  0:00  ", "five-digit year"},
    {"#### ## ## ##.##", {1987, 4, 10, 6.125}, "1987  4 10  6.13", "view date line"},
    // Legends of the views.
    {"####d## ", {12, 6}, "  12d 6 ", "step interval"},
    {"##.#", {2.25}, " 2.3", "one decimal"},
    {"##.##", {0.5}, " 0.50", "two decimals"},
    {"###.#", {-12.25}, "-12.3", "negative exact half, one decimal"},
    {"###.#", {-12.35}, "-12.3", "-12.35 is stored just above -12.35"},
    {"[####\xF8]", {-45}, "[ -45\xF8]", "bracketed field"},
    {"[###\xF8]", {360}, "[360\xF8]", "bracketed, full"},
    {"[###\xF8]", {1234}, "[%1234\xF8]", "bracketed overflow"},
    {"##", {5}, " 5", "one whole number"},
    {"##", {9.5}, "10", "a whole-number half rounds up"},
    {"##", {-0.4}, "-0", "negative rounding to zero keeps its sign"},
    // The place line.
    {"Latitude: ###\xF8    Longitude: ####\xF8", {50, 0}, "Latitude:  50\xF8    Longitude:    0\xF8", "start"},
    {"Latitude: ###\xF8    Longitude: ####\xF8", {-90, -180}, "Latitude: -90\xF8    Longitude: -180\xF8", "south-west"},
    {"Latitude: ###\xF8    Longitude: ####\xF8", {50, -1 * 0.0}, "Latitude:  50\xF8    Longitude:    0\xF8",
     "west times zero longitude"},
    // Values that are not numbers never crash, never pass for digits and
    // keep to their field, so that nothing beside them moves.
    {"###.##", {nan}, "   NaN", "NaN"},
    {"###.##", {inf}, "   inf", "infinity"},
    {"###.##", {-inf}, "  -inf", "minus infinity"},
    {"|##|###|", {nan, -inf}, "|**|***|", "narrow fields in stars"},
    {"[####\xF8]", {nan}, "[ NaN\xF8]", "bracketed"},
};

TEST(FormatTemplate, EveryTemplateOfTheScreens) {
    for (const TemplateCase& c : templateCases)
        EXPECT_EQ(formatTemplate(c.pattern, c.values), c.want) << c.what << ": \"" << c.pattern << '"';
}

TEST(FormatTemplate, HugeValuesPrintWithAnExponentAfterThePercentSign) {
    // Up to sixteen digits the value is printed in full with the template's
    // decimals; beyond them the digits mean nothing and an exponent is used,
    // so that a wild value never runs over the rows around it.
    EXPECT_EQ(formatTemplate("###.##", {1e15}), "%1000000000000000.00");
    EXPECT_EQ(formatTemplate("###.##", {9999999999999998.0}), "%9999999999999998.00");
    EXPECT_EQ(formatTemplate("###.##", {1e16}), "%1E+16");
    EXPECT_EQ(formatTemplate("###.##", {1e300}), "%1E+300");
    EXPECT_EQ(formatTemplate("####", {-2.5e20}), "%-2.5E+20");
    EXPECT_EQ(formatTemplate("##", {std::numeric_limits<double>::max()}), "%1.797693134862316E+308");
    EXPECT_EQ(formatTemplate("##.##", {std::numeric_limits<double>::denorm_min()}), " 0.00");
}

TEST(FormatTemplate, TextWithoutFieldsIsCopied) {
    EXPECT_EQ(formatTemplate("Press any key.", {}), "Press any key.");
    EXPECT_EQ(formatTemplate(":00  ", {1.0}), ":00  ");
}

struct FreeCase {
    double value;
    std::string want;
};

TEST(FreeNumber, BlankOrMinusDigitsAndTrailingBlank) {
    const FreeCase cases[] = {
        {5, " 5 "},         {-2.5, "-2.5 "},      {1987, " 1987 "},    {0, " 0 "},
        {-0.0, " 0 "},      {50, " 50 "},         {0.5, " 0.5 "},      {12.25, " 12.25 "},
        {0.1 + 0.2, " 0.3 "}, {-180, "-180 "},    {24, " 24 "},        {1e20, " 1E+20 "},
        {nan, " NaN "},     {inf, " inf "},       {-inf, "-inf "},
    };
    for (const FreeCase& c : cases) EXPECT_EQ(freeNumber(c.value), c.want) << c.value;
}

}  // namespace
}  // namespace orr
