// The element table's records, the evaluation of its polynomials,
// Kepler's equation and the Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/angles.h"
#include "engine/element_table.h"
#include "engine/evaluate_element.h"
#include "engine/kepler.h"
#include "engine/sun.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

TEST(ElementTable, RecordsComeInBodyNumberOrderWithoutTheEarth) {
    struct Want { int number; const char* name; double axis; };
    // The position in this list is the position in bodyElements. As the Earth has no record, that
    // position does not serve as a body number; the number field does.
    const Want wants[] = {
        {body::mercury, "MERCURY", 0.3870986}, {body::venus, "VENUS", 0.7233316},
        {body::mars, "MARS", 1.5236883},       {body::jupiter, "JUPITER", 5.202561},
        {body::saturn, "SATURN", 9.554747},    {body::uranus, "URANUS", 19.21814},
        {body::neptune, "NEPTUNE", 30.10957},  {body::pluto, "PLUTO", 39.4},
        {body::halley, "HALLEY", 17.9435},
    };
    // ASSERT and not EXPECT: the loop below reads wants[k] for every record, so with unequal sizes
    // it must not be entered.
    ASSERT_EQ(std::size(wants), bodyElements.size());
    for (std::size_t k = 0; k < bodyElements.size(); ++k) {
        const BodyElements& b = bodyElements[k];
        EXPECT_EQ(b.number, wants[k].number) << wants[k].name;
        EXPECT_EQ(b.name, wants[k].name);
        EXPECT_EQ(b.semiMajorAxis, wants[k].axis) << wants[k].name;
        // Index 0 is the constant term, the value at T = 0. An eccentricity between 0 and 1 there
        // means that each orbit is an ellipse, which solveKepler needs in order to settle.
        EXPECT_GT(b.meanLongitude[0], 0) << wants[k].name;
        EXPECT_TRUE(b.eccentricity[0] > 0 && b.eccentricity[0] < 1) << wants[k].name;
    }
    EXPECT_EQ(moonElements.name, "MOON");
    EXPECT_EQ(moonElements.meanAnomaly[1], 477198.8491);
}

TEST(ElementTable, VenusHasTheClassicalEccentricity) {
    const BodyElements& venus = bodyElements[1];
    EXPECT_EQ(venus.name, "VENUS");
    // At T = 0 only the constant term is left, so this checks the table entry itself.
    expectNear(evaluateElement(venus.eccentricity, 0), 0.00682069, 1e-12, "Venus e at T = 0");
}

TEST(ElementTable, EvaluationKeepsTheSignOfThePolynomial) {
    const Polynomial& sunLongitude = sunElements.meanLongitude;
    // 279.69668 - 18000.38446 + 0.00008 = -17720.6877. Dropping 49 whole turns, or 17640°, leaves
    // -80.6877: full turns go, but the sign stays, and 279.3123 would be wrong here.
    expectNear(evaluateElement(sunLongitude, -0.5), -80.6877, 1e-4, "L of the Sun at T = -0.5");
    expectNear(evaluateElement(sunLongitude, 0), 279.69668, 1e-12, "L of the Sun at T = 0");
    // 36000 is 100 whole turns, so what remains is 280.4659.
    expectNear(evaluateElement(sunLongitude, 1), 279.69668 + 36000.76892 + 3.025E-4 - 36000, 1e-8, "at T = 1");
}

// The solver stops once a step changes E by no more than 1e-5 of itself, so
// the equation must hold to that share of E (Newton's steps shrink
// quadratically, so it holds far closer); ν must belong to E.
TEST(Kepler, SettlesOnTheEquationToItsOwnTolerance) {
    constexpr double ownTolerance = 1e-5;
    for (double e : {0.0, 0.0167, 0.0933129, 0.20561421, 0.247, 0.9673}) {
        // M runs over negative values too, because evaluated angles keep their sign.
        for (double m = -359; m < 360; m += 7.3) {
            const KeplerSolution s = solveKepler(m, e);
            const double ea = s.eccentricAnomaly;
            // Kepler's equation in degrees, M = E - e sin E. The sine term comes out in radians,
            // hence the factor radToDeg on e.
            const double residual = ea - e * radToDeg * std::sin(ea * degToRad) - m;
            EXPECT_LE(std::fabs(residual), ownTolerance * std::fabs(ea)) << "M " << m << " e " << e;
            EXPECT_TRUE(s.trueAnomaly >= -180 && s.trueAnomaly <= 180);
            // The known relation between E and ν, worked out here on its own so that the check
            // does not depend on how the solver gets ν.
            const double cosNu = (cosDeg(ea) - e) / (1 - e * cosDeg(ea));
            expectNear(cosDeg(s.trueAnomaly), cosNu, 1e-12, "cos ν of E at M " + std::to_string(m));
            // The cosine is the same for ν and -ν, so the sign needs its own check: ν is negative
            // where sin E is, as for E = 358.4499 with ν = -1.5763 in the Sun's example below.
            EXPECT_EQ(std::signbit(s.trueAnomaly), std::signbit(std::sin(ea * degToRad))) << "M " << m;
        }
    }
    // With E = 0 a tolerance measured as a share of E shrinks to nothing, so M = 0 must settle at
    // once and give exact zeros.
    KeplerSolution zero = solveKepler(0, 0.5);
    EXPECT_EQ(zero.eccentricAnomaly, 0);
    EXPECT_EQ(zero.trueAnomaly, 0);
}

TEST(Kepler, InputsThatNeverSettleStillEnd) {
    const double inf = std::numeric_limits<double>::infinity();
    // With e of 1 or more, the divisor 1 - e cos E of Newton's step can reach zero, and with NaN
    // no comparison ever reports that the steps have settled. The solver must stop by itself in
    // these cases; its result is not looked at.
    for (double m : {std::nan(""), inf, -inf, 1e300, 123.0})
        for (double e : {0.5, 1.0, 1.5, std::nan(""), inf, -3.0}) solveKepler(m, e);
    SUCCEED();
}

// Angles are in degrees. The true anomaly is signed, from -180 to 180, while the true longitude
// lies in 0 to 360.
struct SunCase {
    const char* moment;
    double julianCenturies;
    double eccentricAnomaly, trueAnomaly, trueLongitude, distance;
};

TEST(Sun, WorkedExamples) {
    // How the first row fits together: L - M = 279.69668 - 358.47583 = -78.7792, plus the true
    // anomaly -1.5763 makes -80.3555, and a full turn added gives the true longitude 279.6445.
    const SunCase cases[] = {
        {"1900 January 0.5", 0, 358.4499, -1.5763, 279.6445, 0.98326},
        {"1978 November 12", (2443824.5 - 2415020) / 36525, 307.4381, -53.3264, 229.2505, 0.98984},
    };
    for (const SunCase& c : cases) {
        const SolarOrbit sun = computeSun(c.julianCenturies);
        // E is obtained by solving again from the orbit's own M and e, which also shows that these
        // two fields are the ones the true anomaly belongs to.
        KeplerSolution kepler = solveKepler(sun.meanAnomaly, sun.eccentricity);
        expectNear(kepler.eccentricAnomaly, c.eccentricAnomaly, 1e-4, std::string(c.moment) + " E");
        expectNear(sun.trueAnomaly, c.trueAnomaly, 1e-4, std::string(c.moment) + " true anomaly");
        expectNear(sun.trueLongitude, c.trueLongitude, 1e-4, std::string(c.moment) + " true longitude");
        expectNear(sun.distance, c.distance, 1e-5, std::string(c.moment) + " distance");
    }
    // At T = 0 the polynomials reduce to their constants, so exact equality is right here.
    const SolarOrbit sun = computeSun(0);
    EXPECT_EQ(sun.meanLongitude, 279.69668);
    EXPECT_EQ(sun.meanAnomaly, 358.47583);
    EXPECT_EQ(sun.eccentricity, 0.01675104);
    EXPECT_EQ(sun.obliquity, 23.452294);
}

}  // namespace
}  // namespace orr
