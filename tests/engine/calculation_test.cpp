// A whole calculation run: the worked example of 1987 April 10, the three
// scopes, the time base after the run, and inputs far outside the theory.
#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/calendar.h"
#include "engine/sidereal_time.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

EngineState stateFor(double year, double month, double day, double hour) {
    EngineState state;
    state.instant = Instant::fromLocalMeanTime(julianDayFromDate(year, month, day, hour), 0);
    return state;
}

// Members initialize in declaration order, and this order is needed: state holds the moment,
// result runs the calculation that fills state.bodies, and b refers to that table. GoogleTest
// builds a new fixture for each test, so each starts from its own fresh run.
class April1987 : public ::testing::Test {
protected:
    EngineState state = stateFor(1987, 4, 10, 0);
    RunResult result = runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::complete);
    const BodyTable& b = state.bodies;
    const BodyRow& row(int number) const { return b.rows[static_cast<std::size_t>(number)]; }
};

TEST_F(April1987, TimeBase) {
    EXPECT_EQ(state.instant.julianDayLocalMean(0), 2446895.5);
    // T counts centuries of 36525 days from Julian Day 2415020: (2446895.5 - 2415020) / 36525 =
    // 0.8727036. The Moon has its own sidereal time function, whose result here is 0.01582 h,
    // about 57 seconds, below the one for the Sun and rows, so the two are not interchangeable.
    expectNear(julianCenturiesOf(state.instant.julianDayLocalMean(0)), 0.8727036, 1e-7, "T");
    expectNear(siderealTimeAtMidnight(julianCenturiesOf(state.instant.julianDayLocalMean(0))), 13.19535, 1e-5, "θ0 of the Sun and rows");
    expectNear(moonSiderealTimeAtMidnight(julianCenturiesOf(state.instant.julianDayLocalMean(0))), 13.17953, 1e-5, "θ0 of the Moon");
    EXPECT_FALSE(result.error);
}

TEST_F(April1987, PositionsOfTheWorkedExample) {
    struct Figure { const char* what; double value, want, tolerance; };
    const Figure figures[] = {
        {"Mars l", row(body::mars).helioLongitude, 88.8618, 1e-4},
        {"Mars λ", row(body::mars).geoLongitude, 62.8785, 1e-4},
        {"Mars Δ", row(body::mars).geoDistance, 2.13853, 1e-5},
        {"Mars elongation", row(body::mars).elongation, -43.2825, 1e-4},
        {"Mars α", row(body::mars).rightAscension, 4.04313, 1e-5},
        {"Mars δ", row(body::mars).declination, 21.5804, 1e-4},
        {"Mercury λ", row(body::mercury).geoLongitude, 355.6795, 1e-4},
        {"Mercury elongation", row(body::mercury).elongation, 24.0473, 1e-4},
        {"Mercury α", row(body::mercury).rightAscension, 23.80229, 1e-5},
        {"Mercury δ", row(body::mercury).declination, -4.0237, 1e-4},
        {"Halley λ", row(body::halley).geoLongitude, 154.5227, 1e-4},
        {"Halley Δ", row(body::halley).geoDistance, 4.74176, 1e-5},
        {"Halley elongation", row(body::halley).elongation, -131.5791, 1e-4},
        {"Halley α", row(body::halley).rightAscension, 9.94334, 1e-5},
        {"Sun α", b.sun.rightAscension, 1.20631, 1e-5},
        {"Sun δ", b.sun.declination, 7.6697, 1e-4},
        {"Moon λ", b.moon.displayLongitude, 150.2689, 1e-4},
        {"Moon D", b.moon.phaseElongation, 136.9622, 1e-4},
        {"Moon fraction", b.moon.illuminatedFraction, 0.8256, 1e-4},
    };
    for (const Figure& f : figures) expectNear(f.value, f.want, f.tolerance, f.what);

    struct Parts { const char* what; const SkyPlace& place; double raHour, raMinute, decDegree, decMinute; const char* zodiac; };
    // These parts are cut, not rounded: Mars at 4.04313 h has 2.59 minutes left over and shows 2,
    // and its 21.5804° leaves 34.8 and shows 34. A southern declination carries its sign on the
    // degrees, so Mercury's -4.0237° is -4 and 1. The Moon's row takes its own declination parts,
    // so what it tests is right ascension and constellation.
    const Parts parts[] = {
        {"Mars", row(body::mars), 4, 2, 21, 34, "TAURUS"},
        {"Mercury", row(body::mercury), 23, 48, -4, 1, "PISCES"},
        {"Halley", row(body::halley), 9, 56, -8, 46, "LEO"},
        {"Sun", b.sun, 1, 12, 7, 40, "PISCES"},
        {"Moon", b.moon, 10, 14, b.moon.decDegree, b.moon.decMinute, "LEO"},
    };
    for (const Parts& p : parts) {
        EXPECT_EQ(p.place.raHour, p.raHour) << p.what;
        EXPECT_EQ(p.place.raMinute, p.raMinute) << p.what;
        EXPECT_EQ(p.place.decDegree, p.decDegree) << p.what;
        EXPECT_EQ(p.place.decMinute, p.decMinute) << p.what;
        EXPECT_EQ(p.place.constellation, p.zodiac) << p.what;
    }
}

TEST_F(April1987, RiseTransitAndSetAtLatitude50) {
    struct Times { const char* what; const SkyPlace& place; double rise, transit, set; };
    // A setting after midnight can be stored counting from 0 again: Halley's half arc is 20.7480 -
    // 15.4546 = 5.2934 h, so it sets at 26.0414, kept as 2.0414. The Moon's rising and setting do
    // not lie evenly about its transit, so that sum does not work for it.
    const Times cases[] = {
        {"Sun", b.sun, 5.3068, 12.0110, 18.7152},
        {"Moon", b.moon, 14.5856, 21.7503, 4.3127},
        {"Halley", row(body::halley), 15.4546, 20.7480, 2.0414},
    };
    for (const Times& c : cases) {
        expectNear(c.place.riseTime, c.rise, 1e-4, std::string(c.what) + " rising");
        expectNear(c.place.transitTime, c.transit, 1e-4, std::string(c.what) + " transit");
        expectNear(c.place.setTime, c.set, 1e-4, std::string(c.what) + " setting");
        EXPECT_EQ(c.place.riseFlag, RiseFlag::risesAndSets) << c.what;
    }
    // q is the cosine of the hour angle at the horizon: arccos(-0.18331) is 100.563°, and at 15°
    // an hour that is H = 6.7042 h. Rising is then 12.0110 - 6.7042 = 5.3068 and setting 18.7152.
    // The Sun's minutes are cut, not rounded: 0.7152 h is 42.9 minutes and is kept as 42.
    expectNear(b.sun.horizonCosine, -0.18331, 1e-5, "Sun q");
    expectNear(b.sun.setTime - b.sun.transitTime, 6.7042, 1e-4, "Sun H");
    EXPECT_EQ(b.sun.riseHour, 5);
    EXPECT_EQ(b.sun.riseMinute, 18);
    EXPECT_EQ(b.sun.transitMinute, 0);
    EXPECT_EQ(b.sun.setMinute, 42);
    EXPECT_EQ(b.moon.riseMinute, 35);
    EXPECT_EQ(b.moon.transitMinute, 45);
    EXPECT_EQ(b.moon.setHour, 4);
    EXPECT_EQ(b.moon.setMinute, 18);
}

TEST_F(April1987, EarthRowHoldsOnlyItsOrbit) {
    const BodyRow& earth = row(body::earth);
    // The Earth's longitude is the Sun's turned by half a circle and brought below 360. Its true
    // anomaly is that longitude less the fixed 102.7, with no reduction afterwards, unlike the
    // true anomalies of the other rows.
    expectNear(earth.meanLongitude, std::fmod(b.sun.trueLongitude + 180, 360), 1e-9, "Earth longitude");
    EXPECT_EQ(earth.eccentricity, 0.0167);
    EXPECT_EQ(earth.perihelionArgument, 102.7);
    EXPECT_EQ(earth.semiMajorAxis, 1);
    EXPECT_EQ(earth.trueAnomaly, earth.meanLongitude - 102.7);
    EXPECT_EQ(earth.name, "");  // the heliocentric page names it
    EXPECT_EQ(earth.geoDistance, 0);
    EXPECT_EQ(earth.constellation, "");
}

// The comet's orbit is retrograde (i above 90°): its heliocentric longitude
// falls while its true anomaly grows; a planet's rises.
TEST(Calculation, TheCometRunsBackwards) {
    // remainder gives the shorter signed way round the circle, so a step across 0° keeps its
    // direction: from 350 to 10 the difference -340 becomes +20. This needs a true motion under
    // 180°, hence moments only ten days apart.
    auto motion = [](double from, double to) { return std::remainder(to - from, 360); };
    EngineState now = stateFor(1986, 1, 20, 0), later = stateFor(1986, 1, 30, 0);  // before perihelion
    runCalculation(now, ObserverSettings{.latitude = 50}, CalculationScope::orbitsOnly);
    runCalculation(later, ObserverSettings{.latitude = 50}, CalculationScope::orbitsOnly);
    const BodyRow &comet = now.bodies.rows[body::halley], &cometLater = later.bodies.rows[body::halley];
    EXPECT_GT(motion(comet.trueAnomaly, cometLater.trueAnomaly), 0);
    EXPECT_LT(motion(comet.helioLongitude, cometLater.helioLongitude), 0);
    EXPECT_GT(motion(now.bodies.rows[body::mars].helioLongitude, later.bodies.rows[body::mars].helioLongitude), 0);
}

TEST(Calculation, EarthTrueAnomalyMayBeNegative) {
    EngineState autumn = stateFor(1987, 11, 1, 0);
    runCalculation(autumn, ObserverSettings{.latitude = 50}, CalculationScope::orbitsOnly);
    const BodyRow& earth = autumn.bodies.rows[body::earth];
    EXPECT_LT(earth.meanLongitude, 102.7);
    EXPECT_EQ(earth.trueAnomaly, earth.meanLongitude - 102.7);
    EXPECT_LT(earth.trueAnomaly, 0);
}

TEST(Calculation, ScopesComputeOnlyWhatTheyAsk) {
    EngineState state = stateFor(1987, 4, 10, 0);
    runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::complete);
    // A copy, not a reference: the runs below overwrite state.bodies, and their results are
    // compared with this April table.
    const BodyTable before = state.bodies;

    // Forty days on is 1987 May 20, Julian Day 2446935.5. The bodies still hold April's values
    // until a wider scope runs, so one state can show which values each scope replaces.
    state.instant = Instant::fromLocalMeanTime(state.instant.julianDayLocalMean(0) + 40, 0);
    runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::timeBaseOnly);
    expectNear(julianCenturiesOf(state.instant.julianDayLocalMean(0)), (2446935.5 - 2415020) / 36525, 1e-15, "T of the time base alone");
    EXPECT_EQ(state.bodies.sun.trueLongitude, before.sun.trueLongitude);
    EXPECT_EQ(state.bodies.rows[body::mars].geoLongitude, before.rows[body::mars].geoLongitude);

    // orbitsOnly renews the rows' positions and times and the Sun's constellation, but leaves the
    // rows' constellations and the Moon's values as they were. Code that reads those after such a
    // run gets an earlier moment's values.
    runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::orbitsOnly);
    EXPECT_NE(state.bodies.sun.trueLongitude, before.sun.trueLongitude);
    EXPECT_NE(state.bodies.rows[body::mars].geoLongitude, before.rows[body::mars].geoLongitude);
    EXPECT_NE(state.bodies.rows[body::mars].setTime, before.rows[body::mars].setTime);
    EXPECT_NE(state.bodies.sun.constellation, before.sun.constellation);  // the Sun's is its own step
    for (int i = body::firstRow; i <= body::lastRow; ++i)
        EXPECT_EQ(state.bodies.rows[static_cast<std::size_t>(i)].constellation,
                  before.rows[static_cast<std::size_t>(i)].constellation) << i;
    EXPECT_EQ(state.bodies.moon.displayLongitude, before.moon.displayLongitude);
    EXPECT_EQ(state.bodies.moon.riseTime, before.moon.riseTime);

    // The same May 20, computed from a new state. Mars is in one constellation on both dates, so
    // its fresh name agrees with the one kept from April.
    EngineState full = stateFor(1987, 5, 20, 0);
    runCalculation(full, ObserverSettings{.latitude = 50}, CalculationScope::complete);
    EXPECT_EQ(full.bodies.rows[body::mars].constellation, state.bodies.rows[body::mars].constellation);
    EXPECT_NE(full.bodies.moon.displayLongitude, before.moon.displayLongitude);
    EXPECT_EQ(full.bodies.moon.name, "MOON");
}

TEST(Calculation, TimeBaseDescribesTheSelectedMomentAfterEveryRun) {
    for (CalculationScope scope :
         {CalculationScope::timeBaseOnly, CalculationScope::orbitsOnly, CalculationScope::complete}) {
        EngineState state = stateFor(1987, 4, 10, 6.5);
        runCalculation(state, ObserverSettings{.latitude = 50}, scope);
        // Exact equality, because no scope may leave the instant moved, say to the midnight that
        // sidereal time is taken for. The hour is 6.5 rather than 0, which would hide such a move.
        EXPECT_EQ(state.instant.julianDayLocalMean(0), 2446895.5 + 6.5 / 24);
        EXPECT_EQ(julianCenturiesOf(state.instant.julianDayLocalMean(0)), (state.instant.julianDayLocalMean(0) - 2415020) / 36525);
    }
}

// Over many moments, before 1900 (negative T) and after, and latitudes: the
// times' ranges and the flags' times.
TEST(Calculation, TimesOverManyMomentsAndLatitudes) {
    // These record that the sweep met a setting at 24 h or later and a body that never rises or
    // never sets; without them the checks could pass with those cases unvisited.
    bool sawLateSetting = false, sawFlag = false;
    for (double julianDay = 2380000.5; julianDay < 2470000; julianDay += 1234.56) {
        for (double latitude : {-90.0, -66.0, -30.0, 0.0, 45.0, 50.0, 70.0, 90.0}) {
            EngineState state;
            state.instant = Instant::fromLocalMeanTime(julianDay, 0);
            RunResult result = runCalculation(state, ObserverSettings{.latitude = latitude}, CalculationScope::complete);
            EXPECT_FALSE(result.error);
            auto check = [&](const SkyPlace& p) {
                EXPECT_TRUE(p.riseTime >= 0 && p.riseTime < 24) << p.riseTime;
                EXPECT_TRUE(p.transitTime >= 0 && p.transitTime < 24) << p.transitTime;
                EXPECT_TRUE(p.setTime >= 0 && p.setTime < 36) << p.setTime;
                EXPECT_TRUE(p.riseMinute < 60 && p.transitMinute < 60 && p.setMinute < 60);
                sawLateSetting = sawLateSetting || p.setTime >= 24;
                sawFlag = sawFlag || p.riseFlag != RiseFlag::risesAndSets;
                // Both flags follow from q alone, since an arc cosine exists only from -1 to 1.
                // Above 1 the body stays below the horizon, below -1 it stays above; at exactly 1
                // or -1 it still counts as rising and setting.
                EXPECT_EQ(p.riseFlag == RiseFlag::neverRises, p.horizonCosine > 1) << p.horizonCosine;
                EXPECT_EQ(p.riseFlag == RiseFlag::neverSets, p.horizonCosine < -1) << p.horizonCosine;
            };
            check(state.bodies.sun);
            for (int i = body::firstRow; i <= body::lastRow; ++i) {
                const BodyRow& row = state.bodies.rows[static_cast<std::size_t>(i)];
                if (i == body::earth) continue;
                check(row);
                // With no crossing of the horizon, both times take the transit's value, so the
                // flag and not the times tells a reader that there is no rising or setting.
                if (row.riseFlag != RiseFlag::risesAndSets) {
                    EXPECT_EQ(row.riseTime, row.transitTime);
                    EXPECT_EQ(row.setTime, row.transitTime);
                }
                EXPECT_TRUE(row.geoLongitude >= 0 && row.geoLongitude < 360);
                EXPECT_TRUE(row.trueAnomaly >= 0 && row.trueAnomaly < 360);
            }
        }
    }
    EXPECT_TRUE(sawLateSetting);
    EXPECT_TRUE(sawFlag);
}

TEST(Calculation, DatesBefore1900KeepTheStoredRanges) {
    // T is close to -3 here, so angles that grow with time come out negative before reduction.
    // Stored longitudes and true anomalies must still be in range, while Mercury's mean anomaly
    // stays unreduced.
    EngineState state = stateFor(1600, 7, 1, 0);
    runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::complete);
    for (int i = body::firstRow; i <= body::lastRow; ++i) {
        const BodyRow& row = state.bodies.rows[static_cast<std::size_t>(i)];
        EXPECT_GE(row.meanLongitude, 0) << i;
        if (i != body::earth) {
            EXPECT_TRUE(row.trueAnomaly >= 0 && row.trueAnomaly < 360) << i;
        }
    }
    EXPECT_LT(state.bodies.rows[body::mercury].meanAnomaly, 0);  // evaluated angles keep their sign
    EXPECT_TRUE(state.bodies.sun.trueLongitude >= 0 && state.bodies.sun.trueLongitude < 360);
}

TEST(Calculation, WildMomentsAndLatitudesEnd) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // 1e300 - 360 equals 1e300 in a double, so a loop taking off full turns would never end, and
    // converting NaN or an out-of-range double to an integer is undefined behaviour. The results
    // are not inspected.
    const double moments[] = {1e300, -1e300, nan, inf, -inf, 1e15, -1e9, 0};
    const double latitudes[] = {50, 90, -90, 1e300, nan};
    for (double jd : moments)
        for (double latitude : latitudes)
            for (CalculationScope scope : {CalculationScope::orbitsOnly, CalculationScope::complete}) {
                EngineState state;
                state.instant = Instant::fromLocalMeanTime(jd, 0);
                runCalculation(state, ObserverSettings{.latitude = latitude}, scope);
            }
    for (double v : moments) {
        EngineState state;
        // Each value serves as year, day and hour at once, so the calendar conversion meets it
        // before the calculation does; dateFromJulianDay then takes it directly for the way back.
        state.instant = Instant::fromLocalMeanTime(julianDayFromDate(v, 3, v, v), 0);
        runCalculation(state, ObserverSettings{.latitude = 50}, CalculationScope::complete);
        dateFromJulianDay(v);
    }
    SUCCEED();  // ending at all, cleanly under the sanitizers, is the point
}

}  // namespace
}  // namespace orr
