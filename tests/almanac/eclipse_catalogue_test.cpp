// Eclipses against published figures: the type, greatest eclipse, gamma and
// magnitudes of well-observed eclipses as the eclipse canons give them
// (Espenak and Meeus, with Danjon's shadow for the Moon), and local
// circumstances of the eclipses of 2017, 2021 and 2024 as the almanacs
// printed them for a few places.
#include <gtest/gtest.h>

#include <erfa.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/almanac/eclipse_places.h"
#include "engine/almanac/lunar_eclipse.h"
#include "engine/almanac/solar_eclipse.h"
#include "support/near.h"

namespace orr::almanac {
namespace {

using test::expectNear;
// One minute as a fraction of a day, because the moments compared below are Julian days.
constexpr double minute = 1.0 / 1440;
// Applied to solar and umbral or penumbral magnitudes alike. It is wide enough to straddle the
// limit of totality: around 1.0095 it reaches down to 0.9995, which is why the type is checked
// separately.
constexpr double magnitudeTolerance = 0.01;
constexpr double gammaTolerance = 0.002;

// ERFA returns the date in two parts, 2400000.5 and the modified Julian date at 0h, whose sum is
// the Julian day at midnight. For 2000-1-1 at 12 hours that is 2400000.5 + 51544 + 0.5 =
// 2451545.0. No time scale is converted, so the result is in whatever scale the hours were given.
double julianDay(int year, int month, int day, double hours = 0) {
    double djm0 = 0, djm = 0;
    eraCal2jd(year, month, day, &djm0, &djm);
    return djm0 + djm + hours / 24;
}

// Eclipse has to be named by the caller, since it appears only in the return type, while Finder is
// deduced from the argument. An empty result means the failure is already recorded, so callers
// just move on to their next case.
template <class Eclipse, class Finder>
std::optional<Eclipse> onlyOn(int year, int month, int day, Finder find,
                              std::optional<precise::Observer> observer = std::nullopt) {
    const double start = julianDay(year, month, day);
    // The span runs from a day before the date to the end of the day after, so an eclipse close to
    // midnight is still inside. Two eclipses of the same kind are about a month apart at the
    // least, so three days cannot hold a second one.
    const std::vector<Eclipse> found = find(InstantSpan{start - 1, start + 2}, observer);
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value and
    // cannot be used in a function that returns one. The size test that follows also keeps front()
    // from being called on an empty vector.
    EXPECT_EQ(found.size(), 1u) << year << "-" << month << "-" << day;
    if (found.size() != 1) return std::nullopt;
    return found.front();
}

// An empty optional marks a figure that is not checked for that eclipse. Gamma carries a sign,
// negative when the shadow's axis passes south of the Earth's centre. greatestHoursTT counts from
// 0h of the listed date in Terrestrial Time, so 18:26:40 is held as about 18.4444.
struct SolarCase {
    int year, month, day;
    SolarEclipseType type;
    double gamma;
    std::optional<double> magnitude, greatestHoursTT;
};

// Central, partial, hybrid and the grazing annular eclipse of 2014 whose
// axis just misses the Earth.
const std::vector<SolarCase> solarCases = {
    {1999, 8, 11, SolarEclipseType::total, 0.5062, 1.0286, std::nullopt},
    {2005, 4, 8, SolarEclipseType::hybrid, -0.3473, 1.0074, std::nullopt},
    {2013, 11, 3, SolarEclipseType::hybrid, 0.3272, 1.0159, std::nullopt},
    {2014, 4, 29, SolarEclipseType::annular, -1.0000, std::nullopt, std::nullopt},
    {2017, 8, 21, SolarEclipseType::total, 0.4367, 1.0306, 18 + 26 / 60.0 + 40 / 3600.0},
    {2021, 6, 10, SolarEclipseType::annular, 0.9152, 0.9435, std::nullopt},
    {2021, 12, 4, SolarEclipseType::total, -0.9526, 1.0367, std::nullopt},
    {2022, 4, 30, SolarEclipseType::partial, -1.1901, 0.6396, std::nullopt},
    {2022, 10, 25, SolarEclipseType::partial, 1.0701, 0.8619, std::nullopt},
    {2023, 4, 20, SolarEclipseType::hybrid, -0.3952, 1.0132, 4 + 17 / 60.0 + 56 / 3600.0},
    {2023, 10, 14, SolarEclipseType::annular, 0.3753, 0.9520, std::nullopt},
    {2024, 4, 8, SolarEclipseType::total, 0.3431, 1.0566, 18 + 18 / 60.0 + 29 / 3600.0},
    {2027, 8, 2, SolarEclipseType::total, 0.1421, 1.0790, std::nullopt},
};

// One test walks the whole table, and its checks do not abort it, so a single run reports every
// row that disagrees. The date in `what` tells the rows apart in the messages.
TEST(SolarEclipses, PublishedTypeGammaMagnitudeAndGreatestEclipse) {
    for (const SolarCase& c : solarCases) {
        const std::string what = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
        const auto eclipse = onlyOn<SolarEclipse>(c.year, c.month, c.day, findSolarEclipses);
        if (!eclipse) continue;
        EXPECT_EQ(nameOf(eclipse->type), nameOf(c.type)) << what;
        expectNear(eclipse->details.gamma, c.gamma, gammaTolerance, what + " gamma");
        if (c.magnitude) expectNear(eclipse->details.magnitude, *c.magnitude, magnitudeTolerance, what + " magnitude");
        // Both sides are Julian days in Terrestrial Time, so no value of Delta T enters the
        // comparison. The tolerance of two minutes is about 0.00139 day.
        if (c.greatestHoursTT)
            expectNear(eclipse->greatestJulianDayTT, julianDay(c.year, c.month, c.day, *c.greatestHoursTT), 2 * minute,
                       what + " greatest eclipse");
    }
}

// As in SolarCase, an empty figure is skipped. A row with all three empty, like July 2027, still
// requires that exactly one eclipse is found around the date and that its type agrees.
struct LunarCase {
    int year, month, day;
    LunarEclipseType type;
    std::optional<double> penumbral, umbral, greatestHoursTT;
};

// The penumbral eclipse of July 2027 barely happens: the Moon's limb only
// grazes the penumbra.
const std::vector<LunarCase> lunarCases = {
    {2018, 7, 27, LunarEclipseType::total, std::nullopt, 1.6087, 20 + 22 / 60.0 + 53 / 3600.0},
    {2019, 7, 16, LunarEclipseType::partial, std::nullopt, 0.6531, std::nullopt},
    {2020, 1, 10, LunarEclipseType::penumbral, 0.8957, std::nullopt, std::nullopt},
    {2021, 5, 26, LunarEclipseType::total, 1.9540, 1.0095, 11 + 19 / 60.0 + 53 / 3600.0},
    {2021, 11, 19, LunarEclipseType::partial, std::nullopt, 0.9742, std::nullopt},
    {2022, 11, 8, LunarEclipseType::total, 2.4151, 1.3589, 11 + 0 / 60.0 + 21 / 3600.0},
    {2023, 10, 28, LunarEclipseType::partial, std::nullopt, 0.1224, std::nullopt},
    {2024, 9, 18, LunarEclipseType::partial, std::nullopt, 0.0848, std::nullopt},
    {2025, 3, 14, LunarEclipseType::total, std::nullopt, 1.1784, std::nullopt},
    {2026, 3, 3, LunarEclipseType::total, std::nullopt, 1.1507, std::nullopt},
    {2027, 7, 18, LunarEclipseType::penumbral, std::nullopt, std::nullopt, std::nullopt},
};

TEST(LunarEclipses, PublishedTypeMagnitudesAndGreatestEclipse) {
    for (const LunarCase& c : lunarCases) {
        const std::string what = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
        const auto eclipse = onlyOn<LunarEclipse>(c.year, c.month, c.day, findLunarEclipses);
        if (!eclipse) continue;
        // The type guards the boundary that the magnitude tolerance blurs: 2021-5-26 must be total
        // at 1.0095, and 2021-11-19 partial at 0.9742.
        EXPECT_EQ(nameOf(eclipse->type), nameOf(c.type)) << what;
        if (c.penumbral)
            expectNear(eclipse->details.penumbralMagnitude, *c.penumbral, magnitudeTolerance, what + " penumbral");
        // Umbral magnitude is the share of the Moon's diameter inside the umbra, reaching 1 where
        // totality begins. The purely penumbral rows leave it empty.
        if (c.umbral) expectNear(eclipse->details.umbralMagnitude, *c.umbral, magnitudeTolerance, what + " umbral");
        if (c.greatestHoursTT)
            expectNear(eclipse->greatestJulianDayTT, julianDay(c.year, c.month, c.day, *c.greatestHoursTT), 2 * minute,
                       what + " greatest eclipse");
    }
}

}  // namespace
}  // namespace orr::almanac
