// A whole precise calculation run: the events of the local date against
// PyEphem and a worked example at latitudes 0, ±50 and ±65 (circumpolar and
// never-rising cases among them), the table it fills, and the fall-back to
// the faithful theory outside the precise theory's reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/precise/precise_theory.h"
#include "engine/rise_flag_text.h"
#include "engine/sky_fields.h"
#include "observer_at.h"
#include "precise_fixture.h"

namespace orr {
namespace {

constexpr double pi = 3.14159265358979323846;

EngineState runFor(Theory theory, const ObserverSettings& o) {
    EngineState state;
    state.instant = instantOf(o);
    state.theory = theory;
    runCalculation(state, o, CalculationScope::complete);
    return state;
}

const SkyPlace& placeOf(const BodyTable& bodies, const std::string& name) {
    if (name == "SUN") return bodies.sun;
    if (name == "MOON") return bodies.moon;
    for (int i = body::firstRow; i <= body::lastRow; ++i)
        if (bodies.rows[static_cast<std::size_t>(i)].name == name) return bodies.rows[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no body " << name;
    return bodies.sun;
}

TEST(PreciseRun, EventsAgreeWithPyEphem) {
    const std::vector<precise::FixtureEvents> all = precise::fixtureEvents();
    ASSERT_GT(all.size(), 150u);
    for (const precise::FixtureEvents& e : all) {
        const ObserverSettings o = observerAt(e.year, e.month, e.day, 0, e.latitude, e.longitude);
        const EngineState state = runFor(Theory::precise, o);
        const SkyPlace& got = placeOf(state.bodies, e.body);
        const std::string where = e.body + " " + std::to_string(static_cast<int>(e.year)) + "-" +
                                  std::to_string(static_cast<int>(e.month)) + "-" +
                                  std::to_string(static_cast<int>(e.day)) + " at " + std::to_string(e.latitude);
        // One minute up to latitude 60; beyond, the grazing paths make a
        // minute of time a small fraction of an arcminute.
        const double tolerance = (std::fabs(e.latitude) <= 60 ? 1.0 : 3.0) / 60;
        EXPECT_EQ(riseFlagText(got.riseFlag), e.flag) << where;
        if (e.transit) {
            EXPECT_NEAR(got.transitTime, *e.transit, tolerance) << where;
        }
        if (e.rise) {
            EXPECT_NEAR(got.riseTime, *e.rise, tolerance) << where << " rising";
        }
        if (e.set) {
            EXPECT_NEAR(got.setTime, *e.set, tolerance) << where << " setting";
        }
    }
}

// The README's table of event accuracy against PyEphem (up to latitude 60):
// each body's median and largest error in minutes, held here on the
// fixture's own sample with a margin of 0.01 minute for the smaller sample.
TEST(PreciseRun, EventErrorsStayWithinTheReadmesFigures) {
    struct Claim {
        std::string_view body;
        double medianMinutes, maxMinutes;
    };
    const Claim claims[] = {{"SUN", 0.01, 0.03},     {"MOON", 0.01, 0.06},   {"MERCURY", 0.01, 0.05},
                            {"VENUS", 0.01, 0.09},   {"MARS", 0.01, 0.14},   {"JUPITER", 0.01, 0.10},
                            {"SATURN", 0.02, 0.14},  {"URANUS", 0.03, 0.13}, {"NEPTUNE", 0.01, 0.02},
                            {"PLUTO", 0.00, 0.03}};
    constexpr double margin = 0.01;
    std::map<std::string, std::vector<double>, std::less<>> errors;
    for (const precise::FixtureEvents& e : precise::fixtureEvents()) {
        if (std::fabs(e.latitude) > 60) continue;
        const EngineState state = runFor(Theory::precise, observerAt(e.year, e.month, e.day, 0, e.latitude, e.longitude));
        const SkyPlace& got = placeOf(state.bodies, e.body);
        for (const auto& [want, have] : {std::pair{e.rise, got.riseTime}, std::pair{e.transit, got.transitTime},
                                         std::pair{e.set, got.setTime}})
            if (want) errors[e.body].push_back(std::fabs(have - *want) * 60);
    }
    for (const Claim& c : claims) {
        std::vector<double>& minutes = errors[std::string(c.body)];
        ASSERT_GE(minutes.size(), 5u) << c.body;
        std::sort(minutes.begin(), minutes.end());
        EXPECT_LE(minutes[minutes.size() / 2], c.medianMinutes + margin) << c.body << " median";
        EXPECT_LE(minutes.back(), c.maxMinutes + margin) << c.body << " largest";
    }
}

TEST(PreciseRun, VenusAtBostonAsInTheWorkedExample) {
    // Meeus, Astronomical Algorithms, ex. 15.a: 1988 March 20 at 42°20′ N,
    // 71°05′ W, rising 12h25m, transit 19h41m, setting 2h55m UT (the next
    // day), all on March 20 in local mean time. The example interpolates
    // three daily places; followed on the moving body the setting comes
    // 1.6 minutes later, at 2h56m35s as PyEphem has it too.
    const double east = -(71 + 5.0 / 60);
    const EngineState state = runFor(Theory::precise, observerAt(1988, 3, 20, 0, 42 + 20.0 / 60, east));
    const BodyRow& venus = state.bodies.rows[body::venus];
    const double shift = east / 15;
    EXPECT_NEAR(venus.riseTime, 12 + 25.0 / 60 + shift, 1.5 / 60);
    EXPECT_NEAR(venus.transitTime, 19 + 41.0 / 60 + shift, 1.5 / 60);
    EXPECT_NEAR(venus.setTime, 24 + 2 + 56.583 / 60 + shift, 0.1 / 60);
    EXPECT_EQ(venus.riseFlag, RiseFlag::risesAndSets);
}

// The first and last days of polar day and night, the Moon's circumpolar
// spells and a dip below the horizon of a few minutes, against a 1-minute
// scan of PyEphem's altitudes at longitude 0 (hours of UT); and the Moon
// grazing its horizon by under 2″ for a few minutes, up or down, as
// tools/rise_set_sweep found the search missing or inventing them, against
// that tool's scan of the theory's own heights. No event the date lacks is
// filled with the transit's time: it is the next date's (24 h or more) or
// the flag says there is none.
TEST(PreciseRun, PolarDaysNightsAndGrazes) {
    struct Case {
        const char* body;
        double latitude, eastLongitude, year, month, day;
        const char* flag;
        double rise, transit, set;  // rise and set only where the flag is blank
    };
    const Case cases[] = {
        {"SUN", 69.5, 0, 2020, 5, 17, "  ", 0.602, 11.941, 23.608},     // the last setting before the midnight sun
        {"SUN", 69.5, 0, 2020, 5, 18, "NS", 0, 11.941, 0},              // rises at 0h16 and does not set again
        {"SUN", 69.5, 0, 2020, 7, 27, "  ", 1.017, 12.109, 23.036},     // the first setting after it
        {"SUN", 80, 0, 2020, 6, 21, "NS", 0, 12.03, 0},                 // midnight sun
        {"SUN", -80, 0, 2020, 6, 21, "NR", 0, 12.03, 0},                // polar night
        {"SUN", 89.9, 0, 2021, 3, 17, "NR", 0, 12.138, 0},              // the day before sunrise at the pole
        {"SUN", 89.9, 0, 2021, 3, 18, "NS", 0, 12.133, 0},              // rises at 6h32 for half a year
        {"VENUS", 65, 0, 2021, 6, 5, "  ", 1.353, 13.323, 1.268},       // sets at 1h16, rises five minutes later
        {"MOON", 70, 0, 2021, 1, 6, "  ", 24 + 1.725, 0, 11.608},       // the rising is the next date's
        {"MOON", 70, 0, 2021, 1, 19, "  ", 10.842, 0, 24 + 0.125},      // the setting is the next date's
        {"MOON", 70, 0, 2021, 1, 23, "  ", 9.225, 20.075, 5.908},
        {"MOON", 70, 0, 2021, 1, 24, "NS", 0, 20.888, 0},
        {"MOON", 70, 0, 2021, 1, 28, "NS", 0, 24 + 0.481, 0},           // no transit on the date: the next date's
        // Up for five minutes, its highest 1.8″ above the horizon.
        {"MOON", -81.064017, 60.20672, 2983, 5, 11, "  ", 18.9208, 18.6733, 19.0057},
        // Down for four minutes, its lowest 1.8″ below.
        {"MOON", -77.635908, -94.822077, 1587, 6, 23, "  ", 15.2741, 2.6354, 15.2012},
        // Its lowest 1.8″ above the horizon: it does not set.
        {"MOON", -71.134665, 167.686764, 1097, 3, 12, "NS", 0, 8.4243, 0},
        {"MOON", -66.544136, 103.289982, 2020, 12, 14, "NS", 0, 11.4326, 0},
        // Its highest 1.8″ below the horizon: it does not rise.
        {"MOON", -78.631321, 122.685011, 1614, 4, 20, "NR", 0, 20.9774, 0},
        {"MOON", 81.919192, 146.677448, 1982, 6, 30, "NR", 0, 19.6571, 0},
    };
    const double tolerance = 1.5 / 60;
    for (const Case& c : cases) {
        const EngineState state =
            runFor(Theory::precise, observerAt(c.year, c.month, c.day, 0, c.latitude, c.eastLongitude));
        const SkyPlace& got = placeOf(state.bodies, c.body);
        const std::string where = std::string(c.body) + " " + std::to_string(c.latitude) + " " +
                                  std::to_string(static_cast<int>(c.year)) + "-" +
                                  std::to_string(static_cast<int>(c.month)) + "-" + std::to_string(static_cast<int>(c.day));
        EXPECT_EQ(riseFlagText(got.riseFlag), c.flag) << where;
        if (c.transit != 0) {
            EXPECT_NEAR(got.transitTime, c.transit, tolerance) << where;
        }
        if (got.riseFlag != RiseFlag::risesAndSets) continue;
        EXPECT_NEAR(got.riseTime, c.rise, tolerance) << where << " rising";
        EXPECT_NEAR(got.setTime, c.set, tolerance) << where << " setting";
    }
}

TEST(PreciseRun, FillsTheTableWithTheTrueSky) {
    const ObserverSettings o = observerAt(1987, 4, 10, 0, 50, 0);
    const EngineState faithful = runFor(Theory::faithful, o), precise = runFor(Theory::precise, o);
    const BodyTable& f = faithful.bodies;
    const BodyTable& p = precise.bodies;
    EXPECT_TRUE(p.theory.precise());
    EXPECT_FALSE(f.theory.precise());
    // The orbital elements stay the mean ones; the places move to the true sky.
    EXPECT_EQ(p.rows[body::mars].semiMajorAxis, f.rows[body::mars].semiMajorAxis);
    EXPECT_EQ(p.rows[body::mars].eccentricity, f.rows[body::mars].eccentricity);
    EXPECT_NEAR(p.rows[body::mars].geoLongitude, f.rows[body::mars].geoLongitude, 0.1);
    EXPECT_NE(p.rows[body::mars].geoLongitude, f.rows[body::mars].geoLongitude);
    EXPECT_EQ(p.rows[body::mars].constellation, "TAURUS");
    EXPECT_EQ(p.sun.constellation, "PISCES");
    EXPECT_EQ(p.moon.constellation, "LEO");
    // The Moon two days before full: waxing, about 83 % lit.
    EXPECT_GT(p.moon.phaseElongation, 120);
    EXPECT_NEAR(p.moon.illuminatedFraction, 0.826, 0.01);
    // The solar-system view draws each dot on its mean ellipse at the true
    // heliocentric longitude.
    for (int i : {body::mercury, body::mars, body::saturn, body::halley}) {
        const BodyRow& row = p.rows[static_cast<std::size_t>(i)];
        const double u = (row.perihelionArgument + row.trueAnomaly) * pi / 180, node = row.nodeLongitude * pi / 180;
        const double incl = row.inclination * pi / 180;
        const double x = std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(incl);
        const double y = std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(incl);
        double longitude = std::atan2(y, x) * 180 / pi;
        if (longitude < 0) longitude += 360;
        EXPECT_NEAR(longitude, row.helioLongitude, 1e-6) << row.name;
    }
    EXPECT_NEAR(p.rows[body::earth].meanLongitude, std::fmod(p.sun.trueLongitude + 180, 360), 0.01);
}

// The precise run no longer has the faithful run fill the sky first: on
// bodies whose every number is NaN, it still leaves no field of any record
// unwritten, inside Pluto's series and outside it.
TEST(PreciseRun, WritesEveryFieldOfASkyLeftWithNaN) {
    for (const ObserverSettings& o : {observerAt(1987, 4, 10, 6, 50, 13), observerAt(1700, 6, 1, 0, -33, -70)}) {
        Sky sky;
        sky.observer = o;
        sky.instant = instantOf(o);
        const double nan = std::nan("");
        auto poison = [nan](SkyBody& place) {
            place.place = {nan, nan};
            place.events = {{nan, RiseFlag::risesAndSets, nan}, nan, nan, nan};
        };
        poison(sky.bodies.sun);
        poison(sky.bodies.moon);
        for (RowInSky& row : sky.bodies.rows) {
            poison(row);
            row.orbit = {nan, nan, nan, nan, nan, nan, nan, nan};
            row.helioLongitude = row.geoLongitude = row.geoDistance = row.elongation = nan;
        }
        sky.bodies.sun.orbit = {nan, nan, nan, nan, nan, nan, nan};
        MoonInSky& moon = sky.bodies.moon;
        moon.meanLongitude = moon.meanAnomaly = moon.meanElongation = moon.latitudeArgument = nan;
        moon.longitude = moon.latitude = moon.displayLongitude = nan;
        moon.phaseElongation = moon.phaseAngle = moon.illuminatedFraction = nan;
        theoryFunction(Theory::precise)(sky.instant, o, CalculationScope::complete, sky.bodies, true);
        ASSERT_EQ(sky.theory(), Theory::precise);
        for (const BodyChoice& body : allBodies()) {
            for (const BodyField& field : fieldsOf(body)) {
                const FieldCell cell = field.read(sky, body.row);
                if (cell.kind != FieldCell::Kind::text) {
                    EXPECT_TRUE(std::isfinite(cell.number)) << o.year << " " << body.name << " " << field.name;
                }
            }
        }
    }
}

TEST(PreciseRun, OutsideItsReachTheFaithfulTheoryAnswersAndSaysSo) {
    for (const ObserverSettings& o : {observerAt(800, 1, 1, 0, 50, 0), observerAt(3100, 6, 1, 12, -30, 100)}) {
        const EngineState faithful = runFor(Theory::faithful, o), precise = runFor(Theory::precise, o);
        EXPECT_FALSE(precise.bodies.theory.precise());
        EXPECT_TRUE(precise.bodies.theory.outOfRange);
        EXPECT_EQ(precise.bodies.sun.rightAscension, faithful.bodies.sun.rightAscension);
        EXPECT_EQ(precise.bodies.moon.riseTime, faithful.bodies.moon.riseTime);
        EXPECT_EQ(theoryUsed(precise.bodies), Theory::faithful);
    }
}

TEST(PreciseRun, PlutoIsIntegratedOverTheWholeSpanWithNoFallback) {
    // Before 1885 and after 2099, where its series ends, Pluto stays precise
    // (the mean orbit there was 10 degrees off in the year 1000).
    for (const ObserverSettings& o : {observerAt(1000, 5, 20, 0, 50, 0), observerAt(1850, 3, 1, 0, 50, 0),
                                      observerAt(2900, 1, 1, 0, 50, 0)}) {
        const EngineState faithful = runFor(Theory::faithful, o), precise = runFor(Theory::precise, o);
        EXPECT_TRUE(precise.bodies.theory.precise());
        EXPECT_TRUE((precise.bodies.rows[body::pluto].source == Theory::precise));
        EXPECT_NE(precise.bodies.rows[body::pluto].rightAscension, faithful.bodies.rows[body::pluto].rightAscension);
    }
}

TEST(PreciseRun, PolesAndOddMomentsGiveFlagsNotFaults) {
    // At the poles every body either stays up or stays down all day, or
    // crosses the horizon once as its declination changes sign.
    for (double latitude : {90.0, -90.0, 89.999}) {
        const EngineState state = runFor(Theory::precise, observerAt(2000, 3, 20, 12, latitude, 0));
        for (const SkyPlace* place : {static_cast<const SkyPlace*>(&state.bodies.sun), static_cast<const SkyPlace*>(&state.bodies.moon)}) {
            EXPECT_TRUE(std::isfinite(place->riseTime) && std::isfinite(place->setTime) && std::isfinite(place->transitTime));
            EXPECT_GE(place->riseTime, 0);
            EXPECT_LT(place->setTime, 48);
        }
        EXPECT_EQ(state.bodies.rows[body::neptune].riseFlag,
                  latitude > 0 ? RiseFlag::neverRises : RiseFlag::neverSets);  // Neptune near −20°
    }
}

// The events are those of the instant's own local date, whatever date the
// observer's fields hold: the hour 24 is the next date's midnight, a moment
// stepped a rounding error short of a midnight belongs to the date it
// begins, and one a minute short to the date before.
TEST(PreciseRun, TheEventsAreThoseOfTheInstantsOwnDate) {
    const ObserverSettings april10 = observerAt(1987, 4, 10, 0, 50, 0), april11 = observerAt(1987, 4, 11, 0, 50, 0);
    const double tenth = runFor(Theory::precise, april10).bodies.sun.riseTime;
    const double eleventh = runFor(Theory::precise, april11).bodies.sun.riseTime;
    ASSERT_GT(std::fabs(tenth - eleventh), 1.0 / 60) << "the Sun rises a minute or more earlier each April day";
    const double midnight = julianDayFromDate(1987, 4, 11, 0);
    struct Case {
        const char* what;
        double localJulianDay;
        ObserverSettings observer;  // the date the fields hold, not the instant's
        double riseTime;
    };
    const Case cases[] = {
        {"hour 24 of the 10th", midnight, observerAt(1987, 4, 10, 24, 50, 0), eleventh},
        {"a rounding error short of the 11th", midnight - 1e-9, april10, eleventh},
        {"a minute short of the 11th", midnight - 1.0 / 1440, april11, tenth},
        {"the 11th with the fields left at 1900", midnight, observerAt(1900, 1, 1, 0, 50, 0), eleventh},
    };
    for (const Case& c : cases) {
        EngineState state;
        state.instant = Instant::fromLocalMeanTime(c.localJulianDay, 0);
        state.theory = Theory::precise;
        runCalculation(state, c.observer, CalculationScope::complete);
        EXPECT_NEAR(state.bodies.sun.riseTime, c.riseTime, 1.0 / 3600) << c.what;
    }
}

TEST(PreciseRun, LocalSiderealTimeIsApparent) {
    // 1987 April 10, 0 h UT at Greenwich: mean 13h10m46.3668s, apparent
    // 13h10m46.1351s (Meeus, Astronomical Algorithms, ex. 12.a).
    const ObserverSettings o = observerAt(1987, 4, 10, 0, 50, 0);
    EXPECT_NEAR(localSiderealTimeOf(Theory::precise, o, 0), 13 + 10.0 / 60 + 46.1351 / 3600, 0.02 / 3600);
    EXPECT_NEAR(localSiderealTimeOf(Theory::faithful, o, 0), 13 + 10.0 / 60 + 46.3668 / 3600, 0.5 / 3600);
    const ObserverSettings far = observerAt(500, 1, 1, 0, 50, 0);
    EXPECT_EQ(localSiderealTimeOf(Theory::precise, far, 3), localSiderealTimeOf(Theory::faithful, far, 3));
}

// A sky asked without the day's events has no event times from the precise
// theory (the search did not run) and every place as with them; the faithful
// theory, which searches nothing, writes its events either way.
TEST(PreciseRun, ASkyWithoutDayEventsSkipsTheirSearchOnly) {
    const ObserverSettings o = observerAt(2021, 6, 5, 22.5, 65, -20);
    for (Theory theory : {Theory::precise, Theory::faithful}) {
        const Sky with = skyAt(instantOf(o), o, theory), without = skyAt(instantOf(o), o, theory, {.dayEvents = false});
        for (const BodyChoice& body : allBodies())
            for (const BodyField& field : fieldsOf(body)) {
                const FieldCell a = field.read(with, body.row), b = field.read(without, body.row);
                if (!fromDayEvents(field.name) || theory == Theory::faithful) {
                    EXPECT_EQ(a.text, b.text) << body.name << " " << field.name;
                    EXPECT_EQ(std::memcmp(&a.number, &b.number, sizeof a.number), 0) << body.name << " " << field.name;
                } else if (b.kind == FieldCell::Kind::number) {
                    EXPECT_TRUE(std::isnan(b.number)) << body.name << " " << field.name;
                }
            }
    }
}

}  // namespace
}  // namespace orr
