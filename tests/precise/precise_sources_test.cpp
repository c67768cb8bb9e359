// The precise theory's sources as the run takes them: one body per row of the
// sky but the Earth's, each key leading to its own source, velocities that
// are the derivative of the places the moving sky interpolates, and the
// difference a source without a velocity of its own falls back on.
#include "engine/precise/precise_sources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/calendar.h"
#include "engine/sky.h"

namespace orr::precise {
namespace {

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

TEST(PreciseSources, EveryRowButTheEarthsHasOneSourceAndItsKeyLeadsToIt) {
    std::set<int> rows;
    for (const PreciseBody& body : preciseBodies()) {
        EXPECT_TRUE(rows.insert(body.row).second) << body.row;
        EXPECT_EQ(preciseSourceOf(body.source), &body.place) << body.place.body();
        EXPECT_EQ(body.place.theory(), Theory::precise);
        EXPECT_TRUE(precisePositionSource(body.place.body())) << body.place.body();
    }
    std::set<int> expected;
    for (int row = body::firstRow; row <= body::lastRow; ++row)
        if (row != body::earth) expected.insert(row);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(preciseSourceOf(Source::sun), nullptr);
    EXPECT_EQ(preciseSourceOf(Source::moon), nullptr);
    EXPECT_EQ(heliocentricOf(Source::sun, 2451545.0), (Vec3{0, 0, 0}));
}

// The velocities the moving sky joins its nodes with are those of the places
// themselves: a central difference over an hour agrees to the size of the
// curvature over that hour.
TEST(PreciseSources, VelocitiesAreTheDerivativeOfThePlaces) {
    for (double day : {2451545.0, julianDayFromDate(1700, 3, 1, 0), julianDayFromDate(2150, 9, 1, 0)}) {
        for (const PreciseBody& body : preciseBodies()) {
            const GeometricMotion motion = body.place.motionAt(day);
            const GeometricPlace place = body.place.placeAt(day);
            EXPECT_EQ(motion.frame, PlaceFrame::icrs);
            EXPECT_EQ(motion.position, place.position) << body.place.body();
            const double h = 1.0 / 24;
            const GeometricPlace before = body.place.placeAt(day - h), after = body.place.placeAt(day + h);
            std::array<double, 3> difference{};
            for (std::size_t k = 0; k < 3; ++k) difference[k] = (after.position[k] - before.position[k]) / (2 * h);
            const double speed = std::hypot(motion.velocity[0], motion.velocity[1], motion.velocity[2]);
            EXPECT_GT(speed, 1e-4) << body.place.body();
            EXPECT_LT(distance(motion.velocity, difference), 1e-5 * speed) << body.place.body() << " " << day;
        }
    }
}

// A faithful source has no velocity of its own: the difference of its places
// gives Mars' orbital speed, some 0.0139 AU a day at its mean distance.
TEST(PreciseSources, ASourceWithoutVelocityGetsTheDifferenceOfItsPlaces) {
    const auto mars = positionSource(Theory::faithful, "MARS");
    ASSERT_TRUE(mars);
    const GeometricMotion motion = mars->motionAt(2451545.0);
    EXPECT_EQ(motion.position, mars->placeAt(2451545.0).position);
    EXPECT_NEAR(std::hypot(motion.velocity[0], motion.velocity[1], motion.velocity[2]), 0.0139, 0.0015);
}

}  // namespace
}  // namespace orr::precise
