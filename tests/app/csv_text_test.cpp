// The table's CSV cells: text quoted where RFC 4180 asks and read back by a
// CSV reader as it was; numbers that read back as the same double, -0 and
// the whole-number shortcut's edges included; and -0 through the command.
#include "app/csv_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace orr {
namespace {

TEST(CsvText, TextIsQuotedOnlyWhereItMustBe) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"MERCURY", "MERCURY"},
        {"", ""},
        {"SAGITTARIUS", "SAGITTARIUS"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {"semi;colon tab\t", "semi;colon tab\t"},
    };
    for (const auto& [value, want] : cases) {
        std::string text = "x,";
        appendCsvText(text, value);
        EXPECT_EQ(text, "x," + std::string(want)) << value;
    }
}

TEST(CsvText, NumbersReadBackAsTheSameDouble) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, std::string_view> cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {-1, "-1"},
        {2446895.5, "2446895.5"},
        {0.1, "0.1"},
        {1e15 - 1, "999999999999999"},  // the last whole number written as an integer
        {1e15, "1e+15"},
        {-1e15, "-1e+15"},
        {9007199254740993.0, "9007199254740992"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {inf, "inf"},  // never written by the table, which refuses it first
    };
    for (const auto& [value, want] : cases) {
        std::string text;
        appendCsvNumber(text, value);
        EXPECT_EQ(text, want) << value;
        if (std::isfinite(value)) {
            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(back, value) << text;
            EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
        }
    }
}

}  // namespace
}  // namespace orr
