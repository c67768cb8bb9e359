// Every eclipse of 2015-2030 against the same geometry on PyEphem's places
// of the Sun and the Moon (tests/data/eclipses_pyephem.txt, remade by
// tools/make_eclipse_fixture.py): none missed, none more, each with its
// type, its greatest eclipse within 2 minutes, its figures within 0.01.
#include <gtest/gtest.h>

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/almanac/eclipse_places.h"
#include "engine/almanac/lunar_eclipse.h"
#include "engine/almanac/solar_eclipse.h"
#include "support/near.h"

namespace orr::almanac {
namespace {

using test::expectNear;
// Julian Days count in days, so minutes are divided by 1440: the tolerance is about 0.00139 day.
constexpr double twoMinutes = 2.0 / 1440;
constexpr double figureTolerance = 0.01;

struct Reference {
    std::string kind, type;
    double greatestUT, first, second;  // lunar: penumbral and umbral magnitude; solar: gamma and magnitude
};

// A file that cannot be opened gives no rows rather than an error; the size check at the head of
// the test is what reports it.
std::vector<Reference> references() {
    std::ifstream in(std::string(ORRAMUND_SOURCE_DIR) + "/tests/data/eclipses_pyephem.txt");
    std::vector<Reference> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Reference r;
        fields >> r.kind >> r.greatestUT >> r.type >> r.first >> r.second;
        // A line with a missing or unreadable field leaves the stream failed and is dropped whole,
        // so no half-filled row is compared.
        if (fields) rows.push_back(r);
    }
    return rows;
}

// ERFA gives the date in two parts, 2400000.5 and the Modified Julian Date; for 2015 the sum is
// 2400000.5 + 57023 = 2457023.5, midnight beginning 1 January.
double julianDay(int year) {
    double djm0 = 0, djm = 0;
    eraCal2jd(year, 1, 1, &djm0, &djm);
    return djm0 + djm;
}

TEST(Eclipses, EveryEclipseOf2015To2030AsOnPyEphemsPlaces) {
    const std::vector<Reference> rows = references();
    ASSERT_GT(rows.size(), 60u) << "the fixture is missing or short";
    const InstantSpan span{julianDay(2015), julianDay(2031)};
    const std::vector<LunarEclipse> lunar = findLunarEclipses(span, std::nullopt);
    const std::vector<SolarEclipse> solar = findSolarEclipses(span, std::nullopt);
    std::size_t lunarRows = 0, solarRows = 0;
    for (const Reference& r : rows) {
        const std::string what = r.kind + " eclipse at JD " + std::to_string(r.greatestUT);
        // A whole day is wide enough to pair a row with its eclipse, and eclipses of one kind are
        // at least a lunation apart, so it cannot pick a neighbour. The strict two minutes are
        // tested afterwards, so a late eclipse is reported as late, not as missing.
        const auto near = [&r](double tt) { return std::fabs(julianDayUTOf(tt) - r.greatestUT) < 1; };
        if (r.kind == "lunar") {
            ++lunarRows;
            const auto e = std::find_if(lunar.begin(), lunar.end(), [&](const LunarEclipse& x) { return near(x.greatestJulianDayTT); });
            // The assertion ends the test here, since the lines below dereference the iterator.
            ASSERT_NE(e, lunar.end()) << what << " not found";
            EXPECT_EQ(nameOf(e->type), r.type) << what;
            expectNear(julianDayUTOf(e->greatestJulianDayTT), r.greatestUT, twoMinutes, what + " greatest");
            expectNear(e->details.penumbralMagnitude, r.first, figureTolerance, what + " penumbral magnitude");
            expectNear(e->details.umbralMagnitude, r.second, figureTolerance, what + " umbral magnitude");
        } else {
            ++solarRows;
            const auto e = std::find_if(solar.begin(), solar.end(), [&](const SolarEclipse& x) { return near(x.greatestJulianDayTT); });
            ASSERT_NE(e, solar.end()) << what << " not found";
            EXPECT_EQ(nameOf(e->type), r.type) << what;
            expectNear(julianDayUTOf(e->greatestJulianDayTT), r.greatestUT, twoMinutes, what + " greatest");
            expectNear(e->details.gamma, r.first, figureTolerance, what + " gamma");
            expectNear(e->details.magnitude, r.second, figureTolerance, what + " magnitude");
        }
    }
    // The loop shows that each row has its eclipse; equal counts then show that the finder gives
    // none beyond the rows.
    EXPECT_EQ(lunar.size(), lunarRows);
    EXPECT_EQ(solar.size(), solarRows);
}

}  // namespace
}  // namespace orr::almanac
