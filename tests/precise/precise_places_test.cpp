// The precise theory's places against independent published values: the
// worked examples of Meeus's Astronomical Algorithms (2nd ed.) to the digits
// they give, and PyEphem's apparent places in tests/data/precise_pyephem.txt
// (remade by tools/make_precise_fixture.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/precise/apparent_place.h"
#include "engine/delta_t.h"
#include "engine/precise/halley_orbit.h"
#include "engine/precise/pluto_series.h"
#include "precise_fixture.h"

namespace orr::precise {
namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double arcsecond = pi / (180 * 3600);

// The angle between two places given in hours and degrees, in arcseconds.
double separation(double ra1, double dec1, double ra2, double dec2) {
    const Vec3 a = fromSpherical(ra1 * 15 * pi / 180, dec1 * pi / 180, 1);
    const Vec3 b = fromSpherical(ra2 * 15 * pi / 180, dec2 * pi / 180, 1);
    return std::atan2(length(Vec3{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}),
                      dot(a, b)) / arcsecond;
}

struct Apparent {
    double ra, dec, distance;  // hours, degrees, AU
    double longitude, latitude;  // true ecliptic of date, degrees
};

Apparent apparentAt(Source source, const Moment& moment) {
    const DateFrame frame = dateFrameAt(moment);
    const Vec3 v = apparentOfDate(source, moment.terrestrial, earthAt(moment.terrestrial), frame);
    const Spherical eq = sphericalOf(v), ecl = sphericalOf(trueEclipticOf(v, frame));
    return {eq.longitude * 12 / pi, eq.latitude * 180 / pi, eq.radius, ecl.longitude * 180 / pi,
            ecl.latitude * 180 / pi};
}

double hms(double h, double m, double s) { return h + m / 60 + s / 3600; }
double dms(double d, double m, double s) { return (d < 0 ? -1 : 1) * (std::fabs(d) + m / 60 + s / 3600); }

// Apparent places of date from the worked examples, at 0 h TT.
struct WorkedPlace {
    const char* what;
    Source source;
    double terrestrialDay;
    double ra, dec;       // hours, degrees
    double tolerance;     // arcseconds: the example's last digit, or the theory's difference from VSOP87
};

TEST(PrecisePlaces, MatchTheWorkedExamples) {
    const WorkedPlace cases[] = {
        // Ex. 25.b, the Sun 1992 October 13: 13h13m30.749s, −7°47′01.74″.
        {"Sun", Source::sun, 2448908.5, hms(13, 13, 30.749), dms(-7, 47, 1.74), 0.1},
        // Ex. 47.a, the Moon 1992 April 12: α 134.688470°, δ 13.768368°.
        {"Moon", Source::moon, 2448724.5, 134.688470 / 15, 13.768368, 0.1},
        // Ex. 33.a, Venus 1992 December 20: 21h04m41.454s, −18°53′16.84″ (eraPlan94 is within 1″ of it).
        {"Venus", Source::venus, 2448976.5, hms(21, 4, 41.454), dms(-18, 53, 16.84), 1.0},
    };
    for (const WorkedPlace& c : cases) {
        const Apparent got = apparentAt(c.source, {c.terrestrialDay, c.terrestrialDay});
        EXPECT_LT(separation(got.ra, got.dec, c.ra, c.dec), c.tolerance) << c.what;
    }
}

TEST(PrecisePlaces, MoonOfTheWorkedExampleInTheEcliptic) {
    // Ex. 47.a: apparent λ 133.167265°, β −3.229126°, Δ 368409.7 km.
    const Apparent moon = apparentAt(Source::moon, {2448724.5, 2448724.5});
    EXPECT_NEAR(moon.longitude, 133.167265, 0.1 / 3600);
    EXPECT_NEAR(moon.latitude, -3.229126, 0.1 / 3600);
    EXPECT_NEAR(moon.distance * 149597870.7, 368409.7, 0.1);
}

TEST(PrecisePlaces, PlutoSeriesMatchesTheWorkedExample) {
    // Ex. 37.a, 1992 October 13.0 TT: l 232.74071°, b 14.58782°, R 29.711111 AU.
    const EclipticPlace p = plutoEclipticPlace(2448908.5);
    EXPECT_NEAR(p.longitude, 232.74071, 0.5e-5);
    EXPECT_NEAR(p.latitude, 14.58782, 0.5e-5);
    EXPECT_NEAR(p.radius, 29.711111, 0.5e-6);
    EXPECT_TRUE(plutoSeriesReaches(2448908.5));
    EXPECT_FALSE(plutoSeriesReaches(plutoSeriesFirstDay - 1));
    EXPECT_FALSE(plutoSeriesReaches(plutoSeriesEndDay));
    EXPECT_FALSE(plutoSeriesReaches(std::nan("")));
}

TEST(PrecisePlaces, DeltaTFollowsThePublishedModel) {
    struct Case { double year, seconds, tolerance; };
    // Values of the model itself at the start of its spans, and the
    // long-term parabola far out.
    const Case cases[] = {{1900, -2.79, 0.01}, {1950, 29.07, 0.01}, {1975, 45.45, 0.01},
                          {2000, 63.86, 0.01}, {1800, 13.72, 0.01}, {1000, 1574.2, 0.1},
                          {2200, -20 + 32 * 3.8 * 3.8, 0.01}, {-1000, -20 + 32 * 28.2 * 28.2, 0.01}};
    for (const Case& c : cases) EXPECT_NEAR(deltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
    // No span ends with a jump of more than a few seconds.
    for (double border : {500.0, 1600.0, 1700.0, 1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0})
        EXPECT_NEAR(deltaTSeconds(border - 1e-9), deltaTSeconds(border), 5) << border;
    EXPECT_TRUE(std::isnan(deltaTSeconds(std::nan(""))));
}

TEST(PrecisePlaces, KeplerSolverEndsForEveryInput) {
    for (double m : {0.0, 1e-12, 3.14159, -3.14159, 1e300, -1e300, std::nan(""), HUGE_VAL}) {
        const double e = eccentricAnomaly(m, 0.9672760);
        if (std::isfinite(m) && std::fabs(m) < 1e6) {
            EXPECT_NEAR(e - 0.9672760 * std::sin(e), std::remainder(m, 2 * pi), 1e-12) << m;
        }
    }
}

// The largest difference from PyEphem allowed per body, in arcseconds: the
// accuracy the theory is held to (its measured differences are far smaller).
const std::map<std::string, double> placeTolerance = {
    {"SUN", 6},     {"MOON", 18},   {"MERCURY", 30}, {"VENUS", 30},  {"MARS", 90},  {"JUPITER", 90},
    {"SATURN", 90}, {"URANUS", 90}, {"NEPTUNE", 30}, {"PLUTO", 30},  {"HALLEY", 30}};

const std::map<std::string, Source> sources = {
    {"SUN", Source::sun},         {"MOON", Source::moon},       {"MERCURY", Source::mercury},
    {"VENUS", Source::venus},     {"MARS", Source::mars},       {"JUPITER", Source::jupiter},
    {"SATURN", Source::saturn},   {"URANUS", Source::uranus},   {"NEPTUNE", Source::neptune},
    {"PLUTO", Source::pluto},     {"HALLEY", Source::halley}};

TEST(PrecisePlaces, AgreeWithPyEphem) {
    const std::vector<FixturePlace> places = fixturePlaces();
    ASSERT_GT(places.size(), 90u);
    for (const FixturePlace& p : places) {
        // PyEphem moves the comet on one fixed ellipse; the integrated comet
        // is held to its published perihelia instead (integrated_orbit_test).
        if (p.body == "HALLEY") continue;
        const Apparent got = apparentAt(sources.at(p.body), momentOfUniversalTime(p.universalDay));
        const std::string where = p.body + " at " + std::to_string(p.universalDay);
        EXPECT_LT(separation(got.ra, got.dec, p.ra, p.dec), placeTolerance.at(p.body)) << where;
        // PyEphem takes the Moon's distance from the observer on the surface and
        // the planets' by another rule for the light time: agreement to 2e-4.
        EXPECT_NEAR(got.distance, p.distance, 2e-4 * p.distance + 5e-5) << where;
    }
}

// The README's table of place accuracy against PyEphem: each body's median
// and largest difference in arcminutes, held on the fixture's own sample
// with a margin of 0.01 arcminute for the smaller sample.
TEST(PrecisePlaces, DifferencesStayWithinTheReadmesFigures) {
    struct Claim {
        std::string_view body;
        double medianArcminutes, maxArcminutes;
    };
    const Claim claims[] = {{"SUN", 0.01, 0.03},    {"MOON", 0.05, 0.28},   {"MERCURY", 0.01, 0.04},
                            {"VENUS", 0.01, 0.15},  {"MARS", 0.06, 0.74},   {"JUPITER", 0.22, 1.34},
                            {"SATURN", 0.33, 1.63}, {"URANUS", 0.57, 1.48}, {"NEPTUNE", 0.10, 0.24},
                            {"PLUTO", 0.04, 0.34}};
    constexpr double margin = 0.01;
    std::map<std::string, std::vector<double>, std::less<>> differences;
    for (const FixturePlace& p : fixturePlaces()) {
        const Apparent got = apparentAt(sources.at(p.body), momentOfUniversalTime(p.universalDay));
        differences[p.body].push_back(separation(got.ra, got.dec, p.ra, p.dec) / 60);
    }
    for (const Claim& c : claims) {
        std::vector<double>& arcminutes = differences[std::string(c.body)];
        ASSERT_GE(arcminutes.size(), 5u) << c.body;
        std::sort(arcminutes.begin(), arcminutes.end());
        EXPECT_LE(arcminutes[arcminutes.size() / 2], c.medianArcminutes + margin) << c.body << " median";
        EXPECT_LE(arcminutes.back(), c.maxArcminutes + margin) << c.body << " largest";
    }
}

}  // namespace
}  // namespace orr::precise
