// The table's CSV cells: text quoted where RFC 4180 asks and read back by a
// CSV reader as it was; numbers that read back as the same double, -0 and
// the whole-number shortcut's edges included; and -0 through the command.
#include "ephemeris/csv_text.h"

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

// The cursor writes the same cells as the appends, across the growth of
// the text it writes into, and a cut takes back what follows it.
TEST(CsvText, TheCursorWritesWhatTheAppendsWrite) {
    std::string appended = "head,", cursored = "head,";
    std::size_t cut = 0;
    {
        CsvCursor out(cursored);
        for (int k = 0; k < 2000; ++k) {
            const double value = k * 0.1 - 7;
            const std::string_view text = k % 3 ? "PISCES" : "a,\"b\"";
            appendCsvNumber(appended, value);
            appendCsvText((appended += ','), text);
            appended += "\r\n";
            out.number(value);
            out.put(',');
            out.text(text);
            out.put("\r\n");
            if (k == 1000) cut = out.size();
        }
        EXPECT_EQ(out.size(), appended.size());
    }
    EXPECT_EQ(cursored, appended);
    {
        CsvCursor out(cursored);
        out.cutTo(cut);
    }
    EXPECT_EQ(cursored, appended.substr(0, cut));
}

}  // namespace
}  // namespace orr
