// The search engine against dense scans, its refinement, its edges and its
// refusals.
#include "engine/search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

constexpr double pi = 3.14159265358979323846;
constexpr double degree = pi / 180;
constexpr double minute = 1.0 / 1440;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// The altitude (degrees) of a body moving like the Moon in declination
// (28.5° over 27.3 days) and turning with the sky, seen from a latitude.
struct Sky {
    double latitude, phase;
    double operator()(double t) const {
        const double dec = 28.5 * degree * std::sin(2 * pi * t / 27.3 + phase);
        const double hourAngle = 2 * pi * 1.0027 * t + 3 * phase;
        const double phi = latitude * degree;
        return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle)) / degree;
    }
};

// Every sign change a 1-minute scan sees holds exactly one found crossing;
// the others the search found come in pairs closer than a minute (a graze
// between two minutes of the scan); each found instant has the curve on
// either side of the value 1 ms away.
void expectMatchesDenseScan(const Sky& sky, double value, InstantSpan span, const std::vector<double>& found,
                            const std::string& what) {
    std::vector<bool> matched(found.size(), false);
    double previous = sky(span.firstJulianDayTT);
    const auto minutes = static_cast<int>(std::ceil((span.lastJulianDayTT - span.firstJulianDayTT) / minute));
    for (int k = 1; k <= minutes; ++k) {
        const double a = span.firstJulianDayTT + (k - 1) * minute;
        const double b = std::min(span.firstJulianDayTT + k * minute, span.lastJulianDayTT);
        const double next = sky(b);
        if ((previous >= value) != (next >= value)) {
            int inBracket = 0;
            for (std::size_t i = 0; i < found.size(); ++i)
                if (found[i] >= a && found[i] <= b) ++inBracket, matched[i] = true;
            EXPECT_EQ(inBracket % 2, 1) << what << ": crossing in minute " << k;
        }
        previous = next;
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        const double t = found[i];
        EXPECT_NE(sky(t - searchTolerance) >= value, sky(t + searchTolerance) >= value) << what << " at " << t;
        if (matched[i]) continue;
        const bool pairedBefore = i > 0 && !matched[i - 1] && t - found[i - 1] < minute;
        const bool pairedAfter = i + 1 < found.size() && !matched[i + 1] && found[i + 1] - t < minute;
        EXPECT_TRUE(pairedBefore || pairedAfter) << what << ": crossing at " << t << " the scan does not see";
    }
}

TEST(Search, TenThousandRandomWindowsAgainstAOneMinuteScan) {
    std::mt19937_64 random(20261230);
    std::uniform_real_distribution<double> unit(0, 1);
    int crossings = 0;
    for (int window = 0; window < 10000; ++window) {
        // Half at any latitude, half between 60° and 89.9° north or south.
        const double sign = unit(random) < 0.5 ? -1 : 1;
        const double latitude = window % 2 ? sign * (60 + 29.9 * unit(random)) : 89.9 * (2 * unit(random) - 1);
        const Sky sky{latitude, 2 * pi * unit(random)};
        const double first = 2451545 + 20000 * unit(random);
        const InstantSpan span{first, first + 0.05 + 0.95 * unit(random)};
        const double horizon = -0.8333 + 0.3 * unit(random);
        const std::vector<double> found = findCrossings({sky, 1.0 / 8}, horizon, span);
        crossings += static_cast<int>(found.size());
        expectMatchesDenseScan(sky, horizon, span, found, "latitude " + std::to_string(latitude));
        if (HasFailure()) break;
    }
    EXPECT_GT(crossings, 5000);  // the windows do hold risings and settings
}

TEST(Search, AnExcursionMuchShorterThanTheStepGivesBothCrossings) {
    // cos 2πt rises above 0.999 for 20 minutes around each whole day; samples every 0.3 days.
    const SearchQuantity wave{[](double t) { return std::cos(2 * pi * t); }, 0.3};
    const std::vector<double> found = findCrossings(wave, 0.999, {0.5, 3.5});
    const double half = std::acos(0.999) / (2 * pi);
    ASSERT_EQ(found.size(), 6u);
    for (int day = 1; day <= 3; ++day) {
        expectNear(found[2 * (day - 1)], day - half, searchTolerance, "up");
        expectNear(found[2 * day - 1], day + half, searchTolerance, "down");
    }
    // A turn that stops short of the value gives nothing.
    EXPECT_TRUE(findCrossings(wave, 1.0000001, {0.5, 3.5}).empty());
}

TEST(Search, AnglesWrapWithoutCrossing) {
    // A longitude turning 13.2° a day, kept within 0 … 360 (a jump at every turn).
    const SearchQuantity longitude{[](double t) { return std::fmod(100 + 13.2 * t, 360.0); }, 1, true};
    for (double value : {0.0, 90.0, 180.0, 359.5, -90.0, 450.0}) {
        const std::vector<double> found = findCrossings(longitude, value, {0, 300});
        // Crossings where 100 + 13.2 t ≡ value (mod 360).
        std::vector<double> want;
        for (int turn = -1; turn < 13; ++turn) {
            const double t = (value - 100 + 360.0 * turn) / 13.2;
            if (t >= 0 && t <= 300) want.push_back(t);
        }
        ASSERT_EQ(found.size(), want.size()) << value;
        for (std::size_t i = 0; i < want.size(); ++i) expectNear(found[i], want[i], searchTolerance, "angle crossing");
    }
}

TEST(Search, ExtremaOfAWaveAndAtTheSpanEnds) {
    const SearchQuantity wave{[](double t) { return 2 + std::sin(2 * pi * t / 5); }, 0.7};
    const std::vector<Extremum> found = findExtrema(wave, {0, 20});
    ASSERT_EQ(found.size(), 8u);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const bool maximum = i % 2 == 0;
        EXPECT_EQ(found[i].maximum, maximum);
        expectNear(found[i].julianDayTT, 1.25 + 2.5 * static_cast<double>(i), searchTolerance, "extremum instant");
        expectNear(found[i].value, maximum ? 3 : 1, 1e-12, "extremum value");
    }
    // A maximum a few seconds inside the span's end is found; one just outside is not.
    EXPECT_EQ(findExtrema(wave, {1.25 - 0.001, 2}).size(), 1u);
    EXPECT_EQ(findExtrema(wave, {1.25 + 0.001, 2}).size(), 0u);
    // A curve far faster than its step: whatever turns are seen come in time order.
    const SearchQuantity noise{[](double t) { return std::sin(2.6835139298490555e20 * t); }, 0.1};
    const std::vector<Extremum> noisy = findExtrema(noise, {0, 30});
    for (std::size_t i = 1; i < noisy.size(); ++i) EXPECT_LE(noisy[i - 1].julianDayTT, noisy[i].julianDayTT) << i;
    EXPECT_GT(noisy.size(), 10u);
    // The extrema of an angle across its wrap: 350 ± 20 degrees.
    const SearchQuantity swing{[](double t) { return std::fmod(350 + 20 * std::sin(t) + 360, 360.0); }, 0.5, true};
    const std::vector<Extremum> turns = findExtrema(swing, {0, 2 * pi});
    ASSERT_EQ(turns.size(), 2u);
    expectNear(turns[0].julianDayTT, pi / 2, searchTolerance, "angle maximum");
    expectNear(turns[0].value, 10, 1e-9, "angle maximum value");
    expectNear(turns[1].julianDayTT, 3 * pi / 2, searchTolerance, "angle minimum");
}

TEST(Search, EndsAndFindsNothingForSpansStepsAndCurvesThatHoldNothing) {
    const SearchQuantity wave{[](double t) { return std::sin(t); }, 0.5};
    const double big = std::numeric_limits<double>::max();
    struct Case { InstantSpan span; double step; double value; };
    const Case cases[] = {
        {{nan, 10}, 0.5, 0}, {{0, nan}, 0.5, 0}, {{10, 0}, 0.5, 0}, {{-inf, inf}, 0.5, 0}, {{0, inf}, 0.5, 0},
        {{0, 10}, 0, 0},     {{0, 10}, -1, 0},   {{0, 10}, nan, 0}, {{0, 10}, inf, 0},
    };
    for (const Case& c : cases) {
        const SearchQuantity q{wave.at, c.step};
        EXPECT_TRUE(findExtrema(q, c.span).empty()) << c.span.firstJulianDayTT << " step " << c.step;
        EXPECT_TRUE(findCrossings(q, c.value, c.span).empty()) << c.span.firstJulianDayTT << " step " << c.step;
    }
    for (double value : {nan, inf, -inf}) EXPECT_TRUE(findCrossings(wave, value, {0, 10}).empty()) << value;
    // Spans at the far end of the doubles end, whatever they find.
    findCrossings({wave.at, big / 8}, 0, {big / 2, big});
    findExtrema({wave.at, 1e289}, {1e300, 1e300 + 1e290});
    findCrossings(wave, 0, {1e16, 1e16 + 10});
    findExtrema(wave, {1e16, 1e16 + 10});
    // Too many samples for the step is refused, not run for ever.
    EXPECT_THROW(findCrossings(wave, 0, {0, 1e12}), std::length_error);
    EXPECT_THROW(findCrossings(wave, 0, {big / 2, big}), std::length_error);
    EXPECT_THROW(findExtrema({wave.at, 1e-6}, {0, 1e6}), std::length_error);
    EXPECT_THROW(findCrossings({wave.at, 1e-300}, 0, {0, 10}), std::length_error);
    // Curves that are NaN or infinite in places are broken there, never crossed.
    const SearchQuantity holes{[](double t) { return std::fmod(t, 4) < 1 ? nan : std::sin(2 * pi * t); }, 0.1};
    for (double t : findCrossings(holes, 0, {0, 8})) EXPECT_GE(std::fmod(t, 4), 1 - 0.1) << t;
    const SearchQuantity infinite{[](double t) { return t < 5 ? -inf : inf; }, 0.1};
    EXPECT_TRUE(findCrossings(infinite, 0, {0, 10}).empty());
    EXPECT_TRUE(findExtrema({[](double) { return nan; }, 0.1}, {0, 10}).empty());
    EXPECT_TRUE(findCrossings({nullptr, 0.1}, 0, {0, 10}).empty());
    // A span of one instant holds a crossing only there.
    EXPECT_TRUE(findCrossings(wave, 0, {1, 1}).empty());
}

}  // namespace
}  // namespace orr
