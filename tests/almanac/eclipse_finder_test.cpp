// The eclipse finders' behaviour: what an observer sees (a solar eclipse
// at sunrise, at the pole, nowhere near; a lunar eclipse whose Moon sets
// during totality), which contacts each type has, spans cut anywhere, and no
// eclipse missed or doubled against a plain scan of the shadow.
#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/almanac/besselian_elements.h"
#include "engine/almanac/eclipse_places.h"
#include "engine/almanac/lunar_eclipse.h"
#include "engine/almanac/solar_eclipse.h"
#include "support/near.h"

namespace orr::almanac {
namespace {

using test::expectNear;
constexpr double minute = 1.0 / 1440;

double julianDay(int year, int month, int day, double hours = 0) {
    double djm0 = 0, djm = 0;
    eraCal2jd(year, month, day, &djm0, &djm);
    return djm0 + djm + hours / 24;
}

double hoursUT(int h, int m, int s) { return h + m / 60.0 + s / 3600.0; }

struct LocalCase {
    std::string place;
    precise::Observer observer;
    int year, month, day;
    bool seen;
    bool beginUp, maximumUp, endUp;
    std::optional<double> beginUT, maximumUT, endUT;  // published local times, hours UT
};

const std::vector<LocalCase> localCases = {
    // Totality over Dallas, the whole eclipse in the afternoon sky.
    {"Dallas", {32.78, -96.80}, 2024, 4, 8, true, true, true, true,
     hoursUT(17, 23, 20), hoursUT(18, 42, 40), hoursUT(20, 2, 48)},
    // The annular eclipse rose over Washington already begun and past its maximum.
    {"Washington", {38.90, -77.04}, 2021, 6, 10, true, false, false, true, std::nullopt, std::nullopt,
     hoursUT(10, 29, 0)},
    // The South Pole in its summer day under the eclipse of December 2021.
    {"South Pole", {-90, 0}, 2021, 12, 4, true, true, true, true, std::nullopt, std::nullopt, std::nullopt},
    {"North Pole", {90, 0}, 2021, 12, 4, false, false, false, false, std::nullopt, std::nullopt, std::nullopt},
    {"London", {51.5, 0}, 2024, 4, 8, false, false, false, false, std::nullopt, std::nullopt, std::nullopt},
};

void expectUT(const EclipseContact& contact, std::optional<double> hours, int year, int month, int day,
              const std::string& what) {
    if (hours) expectNear(julianDayUTOf(contact.julianDayTT), julianDay(year, month, day, *hours), minute, what);
}

TEST(SolarEclipses, LocalCircumstancesAndWhetherTheSunIsUp) {
    for (const LocalCase& c : localCases) {
        const double start = julianDay(c.year, c.month, c.day);
        const std::vector<SolarEclipse> found = findSolarEclipses({start, start + 1}, c.observer);
        ASSERT_EQ(found.size(), 1u) << c.place;
        const auto& local = found.front().details.local;
        ASSERT_EQ(local.has_value(), c.seen) << c.place;
        if (!local) continue;
        EXPECT_LT(local->begin.julianDayTT, local->maximum.julianDayTT) << c.place;
        EXPECT_LT(local->maximum.julianDayTT, local->end.julianDayTT) << c.place;
        EXPECT_EQ(local->begin.aboveHorizon, c.beginUp) << c.place;
        EXPECT_EQ(local->maximum.aboveHorizon, c.maximumUp) << c.place;
        EXPECT_EQ(local->end.aboveHorizon, c.endUp) << c.place;
        EXPECT_GT(local->magnitude, 0) << c.place;
        expectUT(local->begin, c.beginUT, c.year, c.month, c.day, c.place + " begin");
        expectUT(local->maximum, c.maximumUT, c.year, c.month, c.day, c.place + " maximum");
        expectUT(local->end, c.endUT, c.year, c.month, c.day, c.place + " end");
    }
    // Totality at Dallas: the magnitude is the ratio of the diameters, over 1.
    const double dallas = julianDay(2024, 4, 8);
    EXPECT_GT(findSolarEclipses({dallas, dallas + 1}, precise::Observer{32.78, -96.80}).front().details.local->magnitude, 1);
}

std::vector<std::optional<EclipseContact>> inOrder(const LunarEclipseContacts& c) {
    return {c.P1, c.U1, c.U2, c.greatest, c.U3, c.U4, c.P4};
}

TEST(LunarEclipses, EachTypeHasItsContactsInOrder) {
    struct Case {
        int year, month, day;
        std::vector<bool> present;  // P1 U1 U2 greatest U3 U4 P4
    };
    const std::vector<Case> cases = {
        {2022, 11, 8, {true, true, true, true, true, true, true}},
        {2023, 10, 28, {true, true, false, true, false, true, true}},
        {2020, 1, 10, {true, false, false, true, false, false, true}},
        {2027, 7, 18, {true, false, false, true, false, false, true}},
    };
    for (const Case& c : cases) {
        const double start = julianDay(c.year, c.month, c.day);
        const std::vector<LunarEclipse> found = findLunarEclipses({start, start + 1}, std::nullopt);
        ASSERT_EQ(found.size(), 1u) << c.year;
        const auto contacts = inOrder(found.front().details.contacts);
        double previous = -std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            ASSERT_EQ(contacts[i].has_value(), c.present[i]) << c.year << " contact " << i;
            if (!contacts[i]) continue;
            EXPECT_GT(contacts[i]->julianDayTT, previous) << c.year << " contact " << i;
            EXPECT_FALSE(contacts[i]->aboveHorizon.has_value());  // no observer given
            previous = contacts[i]->julianDayTT;
        }
    }
    // The barely penumbral eclipse of 2027: a few minutes from P1 to P4.
    const double july = julianDay(2027, 7, 18);
    const LunarEclipse grazing = findLunarEclipses({july, july + 1}, std::nullopt).front();
    EXPECT_LT(grazing.details.contacts.P4->julianDayTT - grazing.details.contacts.P1->julianDayTT, 30 * minute);
    EXPECT_LT(grazing.details.penumbralMagnitude, 0.01);
}

TEST(LunarEclipses, TheMoonSetsDuringTotalityOverParis) {
    const double start = julianDay(2025, 3, 14);
    const std::vector<LunarEclipse> found = findLunarEclipses({start, start + 1}, precise::Observer{48.85, 2.35});
    ASSERT_EQ(found.size(), 1u);
    const auto contacts = inOrder(found.front().details.contacts);
    const std::vector<bool> up = {true, true, false, false, false, false, false};
    for (std::size_t i = 0; i < contacts.size(); ++i) EXPECT_EQ(contacts[i]->aboveHorizon, up[i]) << "contact " << i;
}

TEST(Eclipses, SpansThatAreReversedUnboundedOrOutsideTheTheoryHaveNone) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const double y2024 = julianDay(2024, 1, 1);
    const std::vector<InstantSpan> spans = {
        {y2024 + 365, y2024}, {nan, y2024}, {y2024, nan}, {inf, inf}, {-inf, -inf}, {inf, -inf},
        {julianDay(5000, 1, 1), julianDay(5001, 1, 1)}};
    for (const InstantSpan& span : spans) {
        EXPECT_TRUE(findLunarEclipses(span, precise::Observer{0, 0}).empty());
        EXPECT_TRUE(findSolarEclipses(span, precise::Observer{0, 0}).empty());
    }
    // An observer that is no place sees nothing, and nothing breaks.
    const std::vector<SolarEclipse> found = findSolarEclipses({y2024, y2024 + 365}, precise::Observer{nan, inf});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_FALSE(found.front().details.local.has_value());
}

// Every eclipse of a span found exactly once when the span is cut in two at
// an eclipse's greatest instant, a millisecond either side.
TEST(Eclipses, ASpanCutAnywhereFindsEachEclipseOnce) {
    const InstantSpan whole{julianDay(2024, 1, 1), julianDay(2026, 1, 1)};
    const std::vector<SolarEclipse> solar = findSolarEclipses(whole, std::nullopt);
    const std::vector<LunarEclipse> lunar = findLunarEclipses(whole, std::nullopt);
    ASSERT_EQ(solar.size(), 4u);
    ASSERT_EQ(lunar.size(), 4u);
    for (const double offset : {-1e-8, 1e-8}) {
        const double cut = solar[1].greatestJulianDayTT + offset;
        EXPECT_EQ(findSolarEclipses({whole.firstJulianDayTT, cut}, std::nullopt).size() +
                      findSolarEclipses({cut, whole.lastJulianDayTT}, std::nullopt).size(),
                  solar.size());
        const double lunarCut = lunar[2].greatestJulianDayTT + offset;
        EXPECT_EQ(findLunarEclipses({whole.firstJulianDayTT, lunarCut}, std::nullopt).size() +
                      findLunarEclipses({lunarCut, whole.lastJulianDayTT}, std::nullopt).size(),
                  lunar.size());
    }
}

// A plain scan: the spans of the step grid over which the shadow covers
// something; each is one eclipse.
struct ShadowRun {
    double first, last;
};
template <class Clearance>
std::vector<ShadowRun> runsOfShadow(Clearance clearance, double first, double last, double step) {
    std::vector<ShadowRun> runs;
    bool inside = false;
    for (double day = first; day <= last; day += step) {
        const bool covered = clearance(day) < 0;
        if (covered && !inside) runs.push_back({day, day});
        if (covered) runs.back().last = day;
        inside = covered;
    }
    return runs;
}

// Windows of three days around new and full moons drawn at random over
// 1901-2100 (a third fall in an eclipse season), and two that hold an
// eclipse that barely happens, scanned every four minutes: every run of
// shadow holds one greatest eclipse the finder gives, and every eclipse
// the scan misses is shorter than the scan's step.
TEST(Eclipses, NoneMissedOrDoubledAgainstAPlainScan) {
    constexpr double step = 4 * minute, windowDays = 3;
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> halfLunation(-2400, 2400);  // from 1903 to 2097
    std::vector<double> windows = {julianDay(2027, 7, 17), julianDay(2011, 6, 30)};
    constexpr double meanNewMoon2000 = 2451550.09766, synodicMonthDays = 29.530588861;
    for (int i = 0; i < 12; ++i)
        windows.push_back(meanNewMoon2000 + halfLunation(random) * synodicMonthDays / 2 - windowDays / 2);
    int eclipses = 0;
    for (const double first : windows) {
        const double last = first + windowDays;
        const SunPath icrs(first + windowDays / 2, icrsAxes()), ofDate(first + windowDays / 2, frameAt(first));
        const auto lunarClearance = [&icrs](double day) {
            const LunarShadow s = lunarShadowOf(icrs.at(day));
            return s.separation - s.penumbraRadius - s.moonRadius;
        };
        const auto solarClearance = [&ofDate](double day) {
            const BesselianElements e = besselianAt(day, ofDate);
            const ShadowAtPoint s = shadowAt(e, pointNearestAxis(e));
            return e.z > 0 ? s.distance - s.penumbraRadius : 1;
        };
        std::vector<double> lunar, solar;
        std::vector<double> lunarDurations;
        for (const LunarEclipse& e : findLunarEclipses({first, last}, std::nullopt)) {
            lunar.push_back(e.greatestJulianDayTT);
            lunarDurations.push_back(e.details.contacts.P4->julianDayTT - e.details.contacts.P1->julianDayTT);
        }
        for (const SolarEclipse& e : findSolarEclipses({first, last}, std::nullopt)) solar.push_back(e.greatestJulianDayTT);
        for (const auto& [runs, found] : {std::pair{runsOfShadow(lunarClearance, first, last, step), lunar},
                                          std::pair{runsOfShadow(solarClearance, first, last, step), solar}}) {
            for (const ShadowRun& run : runs) {
                if (run.first - step < first || run.last + step > last) continue;  // cut by the window's ends
                int matches = 0;
                for (const double day : found) matches += day > run.first - step && day < run.last + step;
                EXPECT_EQ(matches, 1) << "run of shadow from JD " << run.first << " to " << run.last;
            }
            for (const double day : found) {
                int holding = 0;
                for (const ShadowRun& run : runs) holding += day > run.first - step && day < run.last + step;
                EXPECT_LE(holding, 1) << "eclipse at JD " << day;
            }
            eclipses += static_cast<int>(found.size());
        }
        // The scan sees all but the lunar eclipses it steps over.
        for (std::size_t i = 0; i < lunar.size(); ++i) {
            bool seen = false;
            for (const ShadowRun& run : runsOfShadow(lunarClearance, first, last, step))
                seen = seen || (lunar[i] > run.first - step && lunar[i] < run.last + step);
            if (!seen) {
                EXPECT_LT(lunarDurations[i], step) << "lunar eclipse at JD " << lunar[i];
            }
        }
    }
    EXPECT_GT(eclipses, 0);
}

}  // namespace
}  // namespace orr::almanac
