// The gazetteer shipped in data/: names found with accents and case folded,
// namesakes told apart, unknown names answered with the nearest ones, every
// zone city of tzdata present, and broken files refused without harm.
#include "clock/gazetteer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace orr {
namespace {

// Loaded on the first call and shared by the later ones, so the table is read once. If loading
// fails, ADD_FAILURE records the reason and std::get then throws; a static whose initializer
// throws stays uninitialized, so the next call tries again.
const Gazetteer& shipped() {
    static const Gazetteer gazetteer = [] {
        auto loaded = Gazetteer::load(std::filesystem::path(ORRAMUND_SOURCE_DIR) / "data" / "places.tsv");
        if (const std::string* why = std::get_if<std::string>(&loaded)) ADD_FAILURE() << *why;
        return std::get<Gazetteer>(std::move(loaded));
    }();
    return gazetteer;
}

struct Found {
    const char* query;
    const char* name;
    const char* countryCode;
    const char* zone;
    double latitude, longitude;  // within a tenth of a degree
};

TEST(Gazetteer, NamesAreFoundWithAccentsAndCaseFolded) {
    const Found cases[] = {
        {"Berlin", "Berlin", "DE", "Europe/Berlin", 52.52, 13.41},
        {"São Paulo", "São Paulo", "BR", "America/Sao_Paulo", -23.55, -46.64},
        {"sao paulo", "São Paulo", "BR", "America/Sao_Paulo", -23.55, -46.64},
        {"  SÃO PAULO ", "São Paulo", "BR", "America/Sao_Paulo", -23.55, -46.64},
        {"new york", "New York", "US", "America/New_York", 40.71, -74.01},
        {"Zürich", "Zurich", "CH", "Europe/Zurich", 47.37, 8.55},
        {"Łódź", "Lodz", "PL", "Europe/Warsaw", 51.77, 19.47},
        {"Saint-Étienne", "Saint-Etienne", "FR", "Europe/Paris", 45.43, 4.39},
        {"saint etienne", "Saint-Etienne", "FR", "Europe/Paris", 45.43, 4.39},
        {"DÜSSELDORF", "Düsseldorf", "DE", "Europe/Berlin", 51.22, 6.78},
        {"Bogota", "Bogotá", "CO", "America/Bogota", 4.61, -74.08},
        {"Kraków", "Krakow", "PL", "Europe/Warsaw", 50.06, 19.94},
        {"Kolkata", "Kolkata", "IN", "Asia/Kolkata", 22.56, 88.36},
        {"Atlanta", "Atlanta", "US", "America/New_York", 33.75, -84.39},
        // A namesake with a tenth of the people does not make the name ambiguous.
        {"Paris", "Paris", "FR", "Europe/Paris", 48.85, 2.35},
        {"London", "London", "GB", "Europe/London", 51.51, -0.13},
        // A comma picks by region, country or country code.
        {"Springfield, Illinois", "Springfield", "US", "America/Chicago", 39.80, -89.64},
        {"Paris, Texas", "Paris", "US", "America/Chicago", 33.66, -95.56},
        {"London, CA", "London", "CA", "America/Toronto", 42.98, -81.23},
        {"Portland, Maine", "Portland", "US", "America/New_York", 43.66, -70.26},
        // A zone city that the city list lacks comes from zone1970.tab.
        {"Casey", "Casey", "AQ", "Antarctica/Casey", -66.28, 110.52},
    };
    for (const Found& c : cases) {
        const PlaceLookup found = shipped().find(c.query);
        const Place* place = std::get_if<Place>(&found);
        ASSERT_NE(place, nullptr) << c.query << ": " << std::get<std::string>(found);
        EXPECT_EQ(place->name, c.name) << c.query;
        EXPECT_EQ(place->countryCode, c.countryCode) << c.query;
        EXPECT_EQ(place->zone, c.zone) << c.query;
        EXPECT_NEAR(place->latitude, c.latitude, 0.1) << c.query;
        EXPECT_NEAR(place->longitude, c.longitude, 0.1) << c.query;
    }
}

TEST(Gazetteer, AmbiguousAndUnknownNamesAreRefusedWithTheirCandidates) {
    struct Refused {
        const char* query;
        std::vector<const char*> pieces;
    };
    // The pieces are substrings of the refusal, not its whole text, so a message may list further
    // candidates. A qualifier that fits no namesake makes the whole query unknown, and a query of
    // spaces alone is treated like an empty one.
    const Refused cases[] = {
        {"Springfield", {"'Springfield' names 8 places", "Springfield (US, Illinois)", "Springfield (US, Missouri)",
                         "add the country or region after a comma"}},
        {"portland", {"names 3 places", "Portland (US, Oregon)", "Portland (US, State of Maine)"}},
        {"Hyderabad", {"Hyderabad (IN, Telangana)", "Hyderābād (PK, Sindh Province)"}},
        {"Brlin", {"unknown place 'Brlin'; nearest names: Berlin (DE)"}},
        {"Springfield, Atlantis", {"unknown place 'Springfield, Atlantis'"}},
        {"", {"no place name given"}},
        {"   ", {"no place name given"}},
    };
    for (const Refused& c : cases) {
        const PlaceLookup found = shipped().find(c.query);
        const std::string* refusal = std::get_if<std::string>(&found);
        ASSERT_NE(refusal, nullptr) << c.query;
        EXPECT_EQ(refusal->find('\n'), std::string::npos) << *refusal;
        for (const char* piece : c.pieces) EXPECT_NE(refusal->find(piece), std::string::npos) << *refusal;
    }
}

TEST(Gazetteer, EveryZoneOfTzdataHasItsCity) {
    std::ifstream table("/usr/share/zoneinfo/zone1970.tab");
    ASSERT_TRUE(table) << "tzdata's zone1970.tab";
    std::string line;
    int zones = 0;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string codes, coordinates, zone;
        std::getline(fields, codes, '\t');
        std::getline(fields, coordinates, '\t');
        std::getline(fields, zone, '\t');
        // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole name is taken.
        // With several, the last part counts: America/Argentina/Buenos_Aires becomes Buenos_Aires,
        // then Buenos Aires.
        std::string city = zone.substr(zone.rfind('/') + 1);
        for (char& c : city) c = c == '_' ? ' ' : c;
        // Found in one of the zone's countries (or among several of that name there).
        bool seen = false;
        std::string why;
        // The country codes have two letters and are joined by commas, so each starts three
        // characters after the one before: in "CH,DE,LI" they start at 0, 3 and 6. The loop stops
        // at the first country that knows the city.
        for (std::size_t at = 0; at < codes.size() && !seen; at += 3) {
            const PlaceLookup found = shipped().find(city + ", " + codes.substr(at, 2));
            const std::string* refusal = std::get_if<std::string>(&found);
            // A refusal for ambiguity also proves the city is there. The space in "names "
            // matters: "'Springfield' names 8 places" contains it, but the "nearest names: " of an
            // unknown place has a colon after the word and does not match.
            seen = refusal == nullptr || refusal->find("names ") != std::string::npos;
            if (refusal != nullptr) why = *refusal;
        }
        EXPECT_TRUE(seen) << zone << ": " << why;
        ++zones;
    }
    EXPECT_GT(zones, 300);
    EXPECT_GT(shipped().size(), 20000u);  // GeoNames' cities of over 15 000 people
}

class BrokenGazetteer : public ::testing::Test {
protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("orramund-gazetteer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".tsv");
    // The tests of this fixture share one path within a run, so a file left behind would be seen
    // by the next test, which may count on its absence. remove does not throw when there is no
    // file.
    void TearDown() override { std::filesystem::remove(file); }
    std::variant<Gazetteer, std::string> loadText(const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before load reads it. Opening truncates, so a second call replaces the first
        // text, and binary mode writes the bytes unchanged.
        std::ofstream(file, std::ios::binary) << text;
        return Gazetteer::load(file);
    }
};

TEST_F(BrokenGazetteer, ShortLinesAndBrokenTextAreSkippedAndAnEmptyFileRefused) {
    // Must come before the first loadText, which creates the file.
    EXPECT_TRUE(std::holds_alternative<std::string>(Gazetteer::load(file)));  // missing
    EXPECT_TRUE(std::holds_alternative<std::string>(loadText("")));
    EXPECT_TRUE(std::holds_alternative<std::string>(loadText("# comment only\n~\tx\n")));
    // A record cut short is never an answer.
    auto cut = loadText("short\tline\n");
    // One line that is neither a comment nor a ~ line is enough for load to succeed, even with
    // fields missing; the gap shows only at lookup, where the name is unknown.
    ASSERT_TRUE(std::holds_alternative<Gazetteer>(cut));
    EXPECT_NE(std::get<std::string>(std::get<Gazetteer>(cut).find("short")).find("unknown place 'short'"),
              std::string::npos);
    // Unsorted records, a cut multi-byte letter, numbers that are not numbers.
    auto loaded = loadText("zeta\tZeta\tZZ\tZland\t\t1\t2\tEtc/UTC\t5\n"
                           "alpha\tAlpha\tAA\tAland\t\tnorth\t\tEtc/UTC\tmany\n"
                           "\xc3\tcut\n~\t\xc3\xa9\te\n");
    ASSERT_TRUE(std::holds_alternative<Gazetteer>(loaded));
    const Gazetteer& small = std::get<Gazetteer>(loaded);
    // zeta stands before alpha in the file, yet both are found, so the file need not be sorted.
    // The latitude "north" is not a number and reads as 0 without costing alpha its record.
    EXPECT_EQ(std::get<Place>(small.find("ZETA")).latitude, 1);
    EXPECT_EQ(std::get<Place>(small.find("alpha")).latitude, 0);
    EXPECT_TRUE(std::holds_alternative<std::string>(small.find("\xc3")));
    // The ~ line above maps é to e, so the bytes C3 A9 fold to one letter. The lone C3 at the end
    // begins a letter that never comes and is passed through unchanged.
    EXPECT_EQ(small.fold("\xc3\xa9t\xc3"), "et\xc3");
}

// Namesakes of any size, as a hand-edited file may give them: the larger is
// taken when it has ten times the people, with no overflow for the largest
// counts a record can hold.
TEST_F(BrokenGazetteer, NamesakesOfAnyPopulationAreWeighedWithoutOverflow) {
    // The first count is the largest signed 64-bit value. Ten times 922337203685477580 is
    // 9223372036854775800, just within it, so twin resolves to AA. One more person in pair makes
    // 9223372036854775810, above the count and past the 64-bit range, so the name stays ambiguous;
    // a plain multiplication would overflow there. The negative count in minus would overflow in
    // the other direction, and AA must still win.
    auto loaded = loadText("twin\tTwin\tAA\tAland\t\t1\t1\tEtc/UTC\t9223372036854775807\n"
                           "twin\tTwin\tBB\tBland\t\t2\t2\tEtc/UTC\t922337203685477580\n"
                           "pair\tPair\tAA\tAland\t\t1\t1\tEtc/UTC\t9223372036854775807\n"
                           "pair\tPair\tBB\tBland\t\t2\t2\tEtc/UTC\t922337203685477581\n"
                           "minus\tMinus\tAA\tAland\t\t1\t1\tEtc/UTC\t5\n"
                           "minus\tMinus\tBB\tBland\t\t2\t2\tEtc/UTC\t-9223372036854775807\n");
    ASSERT_TRUE(std::holds_alternative<Gazetteer>(loaded));
    const Gazetteer& g = std::get<Gazetteer>(loaded);
    EXPECT_EQ(std::get<Place>(g.find("twin")).countryCode, "AA");
    EXPECT_NE(std::get<std::string>(g.find("pair")).find("names 2 places"), std::string::npos);
    EXPECT_EQ(std::get<Place>(g.find("minus")).countryCode, "AA");
}

}  // namespace
}  // namespace orr
