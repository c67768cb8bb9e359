// The element table read in its order, the evaluation of its polynomials,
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
    ElementReader reader(ElementSection::bodies);
    const std::string names[] = {"MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO", "HALLEY"};
    const double axes[] = {0.3870986, 0.7233316, 1.5236883, 5.202561, 9.554747, 19.21814, 30.10957, 39.4, 17.9435};
    for (int k = 0; k < bodyRecords; ++k) {
        EXPECT_EQ(reader.name(), names[k]);
        Polynomial longitude = reader.polynomial();
        for (int p = 1; p < polynomialsPerBody; ++p) reader.polynomial();
        EXPECT_EQ(reader.number(), axes[k]) << names[k];
        EXPECT_GT(longitude[0], 0) << names[k];
    }
    ElementReader moon(ElementSection::moon);
    EXPECT_EQ(moon.name(), "MOON");
    EXPECT_EQ(moon.polynomial()[1], 481267.8831);
}

TEST(ElementTable, VenusHasTheClassicalEccentricity) {
    ElementReader reader(ElementSection::bodies);
    for (int k = 0; k < itemsPerBody; ++k) reader.number();  // Mercury
    EXPECT_EQ(reader.name(), "VENUS");
    reader.polynomial();
    reader.polynomial();
    expectNear(evaluateElement(reader.polynomial(), 0), 0.00682069, 1e-12, "Venus e at T = 0");
}

TEST(ElementTable, EvaluationKeepsTheSignOfThePolynomial) {
    ElementReader reader(ElementSection::sun);
    Polynomial sunLongitude = reader.polynomial();
    expectNear(evaluateElement(sunLongitude, -0.5), -80.6877, 1e-4, "L of the Sun at T = -0.5");
    expectNear(evaluateElement(sunLongitude, 0), 279.69668, 1e-12, "L of the Sun at T = 0");
    expectNear(evaluateElement(sunLongitude, 1), 279.69668 + 36000.76892 + 3.025E-4 - 36000, 1e-8, "at T = 1");
}

TEST(Kepler, SettlesOnTheEquationForEveryEccentricityOfTheTable) {
    for (double e : {0.0, 0.0167, 0.0933129, 0.20561421, 0.247, 0.9673}) {
        for (double m = -359; m < 360; m += 7.3) {
            KeplerSolution s = solveKepler(m, e);
            double residual = s.eccentricAnomaly - e * radToDeg * std::sin(s.eccentricAnomaly * degToRad) - m;
            EXPECT_LT(std::fabs(residual), 0.01) << "M " << m << " e " << e;
            EXPECT_TRUE(s.trueAnomaly >= -180 && s.trueAnomaly <= 180);
        }
    }
    KeplerSolution zero = solveKepler(0, 0.5);
    EXPECT_EQ(zero.eccentricAnomaly, 0);
    EXPECT_EQ(zero.trueAnomaly, 0);
}

TEST(Kepler, InputsThatNeverSettleStillEnd) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double m : {std::nan(""), inf, -inf, 1e300, 123.0})
        for (double e : {0.5, 1.0, 1.5, std::nan(""), inf, -3.0}) solveKepler(m, e);
    SUCCEED();
}

struct SunCase {
    const char* moment;
    double julianCenturies;
    double eccentricAnomaly, trueAnomaly, trueLongitude, distance;
};

TEST(Sun, WorkedExamples) {
    const SunCase cases[] = {
        {"1900 January 0.5", 0, 358.4499, -1.5763, 279.6445, 0.98326},
        {"1978 November 12", (2443824.5 - 2415020) / 36525, 307.4381, -53.3264, 229.2505, 0.98984},
    };
    for (const SunCase& c : cases) {
        SunRecord sun;
        computeSun(sun, c.julianCenturies);
        KeplerSolution kepler = solveKepler(sun.meanAnomaly, sun.eccentricity);
        expectNear(kepler.eccentricAnomaly, c.eccentricAnomaly, 1e-4, std::string(c.moment) + " E");
        expectNear(sun.trueAnomaly, c.trueAnomaly, 1e-4, std::string(c.moment) + " true anomaly");
        expectNear(sun.trueLongitude, c.trueLongitude, 1e-4, std::string(c.moment) + " true longitude");
        expectNear(sun.distance, c.distance, 1e-5, std::string(c.moment) + " distance");
    }
    SunRecord sun;
    computeSun(sun, 0);
    EXPECT_EQ(sun.meanLongitude, 279.69668);
    EXPECT_EQ(sun.meanAnomaly, 358.47583);
    EXPECT_EQ(sun.eccentricity, 0.01675104);
    EXPECT_EQ(sun.obliquity, 23.452294);
}

}  // namespace
}  // namespace orr
