// The registry of theories: names read back, the default first, one refusal
// listing every name, and each body's source at the edges of its span.
#include "engine/theory_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/calendar.h"

namespace orr {
namespace {

TEST(TheoryRegistry, NamesReadBackAndTheDefaultComesFirst) {
    std::set<std::string_view> names;
    for (const TheoryEntry& entry : theoryRegistry()) {
        EXPECT_EQ(theoryNamed(entry.name), entry.theory) << entry.name;
        EXPECT_EQ(theoryName(entry.theory), entry.name);
        EXPECT_FALSE(entry.chosenBy.empty()) << entry.name;
        names.insert(entry.name);
    }
    EXPECT_EQ(names.size(), theoryRegistry().size()) << "every name once";
    EXPECT_EQ(theoryRegistry().front().theory, Theory::faithful);
    EXPECT_EQ(readTheoryOption(std::nullopt).theory, Theory::faithful);
    for (const char* wrong : {"", "Precise", "precise ", "exact"}) {
        const TheoryReading reading = readTheoryOption(std::string(wrong));
        EXPECT_FALSE(reading.theory) << wrong;
        EXPECT_EQ(reading.refusal, "--theory: '" + std::string(wrong) + "' is not faithful or precise");
    }
}

Instant atYear(double year) { return Instant::fromUT(julianDayFromDate(year, 1, 1.5, 0)); }

TEST(TheoryRegistry, EachBodyNamesTheTheoryThatGivesItsNumbers) {
    struct Case {
        Theory theory;
        double year;
        std::string_view body;
        Theory source;
    };
    const Case cases[] = {
        {Theory::faithful, -30000, "PLUTO", Theory::faithful},  // the faithful theory answers for every year
        {Theory::precise, 1987, "MARS", Theory::precise},
        {Theory::precise, 1987, "PLUTO", Theory::precise},
        {Theory::precise, 1700, "PLUTO", Theory::precise},  // integrated over the whole span
        {Theory::precise, 2150, "PLUTO", Theory::precise},
        {Theory::precise, 1700, "SUN", Theory::precise},
        {Theory::precise, 1987, "JUPITER MOONS", Theory::faithful},  // always the faithful formulas
        {Theory::precise, 500, "MARS", Theory::faithful},  // before the planetary series
        {Theory::precise, 3100, "SUN", Theory::faithful},  // after them
    };
    for (const Case& c : cases)
        EXPECT_EQ(sourceOfBody(c.theory, c.body, atYear(c.year)), c.source) << c.body << " in " << c.year;
    EXPECT_TRUE(theoryReaches(Theory::precise, atYear(1000.5)));
    EXPECT_FALSE(theoryReaches(Theory::precise, atYear(999)));
    EXPECT_FALSE(theoryReaches(Theory::precise, Instant::fromUT(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace orr
