// The date and place entry against bad texts: each field ends with the value
// its rules give or asks again, and the screen shows that value.
#include "entry_run.h"

#include <gtest/gtest.h>

namespace orr::test {
namespace {

using namespace entry;

// ---- date and place entry -----------------------------------------------------

struct DateFieldCase {
    const char* name;
    int row;
    const char* before;  // keys that reach the field after F2
    // Both limits are accepted themselves. kept is the value the field holds when the typed text
    // gives no number.
    double lowest, highest, kept;
    const char* after;   // keys that finish the entry once the field is done
};

// Where the cursor waits in a date field. A number in the form of freeNumber starts one column
// earlier, at 25, with its blank or minus.
constexpr int dateEntryColumn = 26;
// The ENTERs of before and after add up to five in each row; with the field's own they make six,
// one each for year, month, day, hour, latitude and longitude. The year's limits refuse only
// infinities and NaN.
const DateFieldCase dateFieldCases[] = {
    {"year", 10, "", -DBL_MAX, DBL_MAX, 1987, "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"},
    {"month", 12, "{ENTER}", 1, 12, 4, "{ENTER}{ENTER}{ENTER}{ENTER}"},
    {"day", 14, "{ENTER}{ENTER}", 1, 31, 10, "{ENTER}{ENTER}{ENTER}"},
    {"hour", 16, "{ENTER}{ENTER}{ENTER}", 0, 24, 0, "{ENTER}{ENTER}"},
};

TEST(EntryFields, DateFieldsTakeTheNumberAtTheStartAndAskAgainOutsideTheirRange) {
    for (const DateFieldCase& f : dateFieldCases) {
        for (const BadText& t : badTexts(dateEntryColumn)) {
            const double value = t.atStart.value_or(f.kept);
            // NaN fails both comparisons and so counts as refused. For the month, 1 and 12 pass
            // while 0 and 13 do not.
            const bool accepted = value >= f.lowest && value <= f.highest;
            // A refused value is replaced by one that every field accepts.
            const std::string keys = std::string("{F2}") + f.before + t.text + "{ENTER}{SHOT after}" +
                                     (accepted ? "" : "5{ENTER}") + f.after + "{SHOT done}";
            const EntryRun run = runKeys(keys);
            const std::string what = caseName(f.name, t);
            ASSERT_EQ(run.status, 0) << what << ": " << run.message;
            const Snapshot& after = run.shot("after");
            // The fields stand two rows apart, so after the hour in row 16 the latitude is asked
            // in row 18.
            const int nextRow = f.row + 2;
            if (accepted) {
                EXPECT_EQ(after.cursorRow, nextRow) << what << ": the next field is asked";
                // The whole free form is compared, sign position and trailing blank included: 5
                // gives blank, 5, blank from column 25.
                EXPECT_EQ(after.at(f.row, 25, freeNumber(value).size()), freeNumber(value)) << what;
            } else {
                // In this branch the text is compared from column 26 without its first character,
                // so 13 for the month must show as 13 and a blank. Column 25, where a minus would
                // stand, is not compared.
                EXPECT_EQ(after.cursorRow, f.row) << what << ": the field is asked again";
                EXPECT_EQ(after.cursorColumn, dateEntryColumn) << what;
                // The refused value stays in the field, shown as the value in effect.
                EXPECT_EQ(after.at(f.row, 26, freeNumber(value).size() - 1), freeNumber(value).substr(1)) << what;
            }
            const Snapshot& done = run.shot("done");
            EXPECT_TRUE(done.rowHas(22, "*** MAKE YOUR SELECTION ***")) << what << ": the entry was completed";
            // Latitude and longitude get empty answers in every case, which leave 50 and 0. An
            // empty longitude also ends the entry without the question about west or east.
            EXPECT_TRUE(done.rowHas(7, "Latitude:  50\xF8    Longitude:    0\xF8")) << what << ": " << done.rows[6];
            expectTidy(done, what, {f.row});
        }
    }
}

// The place line of row 7 after a completed entry, which shows the latitude
// and the east longitude in whole degrees.
std::string placeLine(const char* latitude, const char* eastLongitude) {
    // Nothing is padded here, so the texts must come at the full width of their fields: three
    // characters for the latitude, four for the longitude.
    return std::string("Latitude: ") + latitude + "\xF8    Longitude: " + eastLongitude + "\xF8";
}

struct PlaceCase {
    const char* label;
    std::string text;
    bool accepted;
    // Left empty for a refused text, where the test looks for the replacement value instead.
    const char* shown;  // the latitude or longitude on the place line
};

TEST(EntryFields, LatitudeTakesTheNumberAtTheStartAndEmptyMeansFifty) {
    // Whether the long text is refused depends on how many ones fit: 11 would be a valid latitude,
    // 111 is not. The check below stops the test if the room is too small for that.
    const std::string fit(roomFrom(37), '1');  // what the entry keeps of 200 characters: far beyond 90
    ASSERT_GT(ones(static_cast<int>(fit.size())), 90);
    // Empty and blank answers differ: the first gives 50, the second reads as 0. The words nan and
    // inf read as 0 like other text without a number, but 1e999 is refused as out of range.
    const PlaceCase cases[] = {
        {"empty", "", true, " 50"},     {"blanks", "   ", true, "  0"}, {"200 characters", longText, false, ""},
        {"1e999", "1e999", false, ""},  {"-1e999", "-1e999", false, ""}, {"nan", "nan", true, "  0"},
        {"inf", "inf", true, "  0"},    {"-0", "-0", true, "  0"},       {"point", ".", true, "  0"},
        {"plus", "+", true, "  0"},     {"1e", "1e", true, "  1"},       {"12abc", "12abc", true, " 12"},
        {"abc", "abc", true, "  0"},    {"-90", "-90", true, "-90"},     {"-91", "-91", false, ""},
    };
    for (const PlaceCase& c : cases) {
        // Four ENTERs pass the year, month, day and hour. After a refusal -33 answers the repeated
        // question, and the last ENTER leaves the longitude at 0.
        const std::string keys = "{F2}{ENTER}{ENTER}{ENTER}{ENTER}" + c.text + "{ENTER}{SHOT after}" +
                                 (c.accepted ? "" : "-33{ENTER}") + "{ENTER}{SHOT done}";
        const EntryRun run = runKeys(keys);
        const std::string what = std::string("latitude <- ") + c.label;
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        EXPECT_EQ(run.shot("after").cursorRow, c.accepted ? 20 : 18) << what;
        const Snapshot& done = run.shot("done");
        EXPECT_TRUE(done.rowHas(7, placeLine(c.accepted ? c.shown : "-33", "   0"))) << what << ": " << done.rows[6];
        expectTidy(done, what, {18});
    }
}

TEST(EntryFields, LongitudeTakesTheNumberAtTheStartWithinZeroTo180) {
    // An empty text is not among the cases: it would end the entry without the hemisphere
    // question, and the E typed next would no longer be its answer.
    const PlaceCase cases[] = {
        {"blanks", "   ", true, "   0"},  {"200 characters", longText, false, ""},
        {"1e999", "1e999", false, ""},   {"-1e999", "-1e999", false, ""},
        {"nan", "nan", true, "   0"},    {"inf", "inf", true, "   0"},
        {"-0", "-0", true, "   0"},      {"point", ".", true, "   0"},
        {"plus", "+", true, "   0"},     {"1e", "1e", true, "   1"},
        {"12abc", "12abc", true, "  12"}, {"abc", "abc", true, "   0"},
        {"180", "180", true, " 180"},    {"-1", "-1", false, ""},
    };
    for (const PlaceCase& c : cases) {
        // Every accepted longitude asks for the hemisphere: E keeps it positive.
        const std::string keys = "{F2}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}" + c.text + "{ENTER}{SHOT after}" +
                                 (c.accepted ? "" : "20{ENTER}") + "E{ENTER}{SHOT done}";
        const EntryRun run = runKeys(keys);
        const std::string what = std::string("longitude <- ") + c.label;
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        const Snapshot& after = run.shot("after");
        // The hemisphere is asked in row 20, the longitude's own row, so acceptance is told by the
        // text of the question and not by the cursor's row.
        if (c.accepted) {
            EXPECT_TRUE(after.rowHas(20, "West or East? (W/E): ")) << what << ": " << after.rows[19];
        } else {
            EXPECT_EQ(after.cursorRow, 20) << what << ": asked again";
        }
        const Snapshot& done = run.shot("done");
        EXPECT_TRUE(done.rowHas(7, placeLine(" 50", c.accepted ? c.shown : "  20"))) << what << ": " << done.rows[6];
        expectTidy(done, what, {20});
    }
}

TEST(EntryFields, AnAnswerStartingWithWMakesTheLongitudeWest) {
    struct Answer {
        std::string text;
        const char* eastLongitude;
    };
    // The first character that is not a blank decides: W or w gives west, everything else east, an
    // empty answer included.
    const Answer answers[] = {
        {"W", " -20"}, {"w", " -20"}, {"", "  20"},     {"   ", "  20"}, {" W", " -20"},   {"West", " -20"},
        {" west", " -20"}, {"east", "  20"},
        {longText, "  20"}, {"nan", "  20"}, {"-0", "  20"}, {"1e999", "  20"}, {"WW", " -20"}, {"E", "  20"},
    };
    for (const Answer& a : answers) {
        const EntryRun run = runKeys("{F2}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}20{ENTER}" + a.text + "{ENTER}{SHOT done}");
        const std::string what = "hemisphere <- '" + a.text.substr(0, 10) + "'";
        ASSERT_EQ(run.status, 0) << what << ": " << run.message;
        const Snapshot& done = run.shot("done");
        // West shows as a negative east longitude, so 20 answered with W reads -20.
        EXPECT_TRUE(done.rowHas(7, placeLine(" 50", a.eastLongitude))) << what << ": " << done.rows[6];
        EXPECT_TRUE(done.rowHas(22, "*** MAKE YOUR SELECTION ***")) << what;
    }
}

}  // namespace
}  // namespace orr::test
