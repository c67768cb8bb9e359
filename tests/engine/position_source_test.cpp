// The position sources: every planet, Pluto and the comet has a source in
// each theory; the faithful source is the faithful run's own place; the two
// theories agree on where a planet is, within the faithful theory's error
// once the frames are taken into account; names it does not know get none.
#include "engine/position_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/calculation.h"
#include "engine/calendar.h"
#include "engine/element_table.h"

namespace orr {
namespace {

TEST(PositionSource, TheFaithfulSourceIsTheRunsOwnPlace) {
    const double julianDay = julianDayFromDate(1987, 4, 10, 0);
    EngineState state;
    state.instant = Instant::fromLocalMeanTime(julianDay, 0);
    runCalculation(state, ObserverSettings{}, CalculationScope::orbitsOnly);
    for (const BodyElements& elements : bodyElements) {
        const auto source = positionSource(Theory::faithful, elements.name);
        ASSERT_TRUE(source) << elements.name;
        EXPECT_EQ(source->body(), elements.name);
        const GeometricPlace place = source->placeAt(julianDay);
        EXPECT_EQ(place.longitude, state.bodies.rows[static_cast<std::size_t>(elements.number)].helioLongitude)
            << elements.name;
        EXPECT_NEAR(std::hypot(place.position[0], place.position[1], place.position[2]), place.distance, 1e-12);
        EXPECT_TRUE(source->span().contains(julianDay));
    }
    EXPECT_FALSE(positionSource(Theory::faithful, "VULCAN"));
    EXPECT_FALSE(positionSource(Theory::faithful, "mars")) << "names as the pages print them";
}

// J2000: the ICRS and the mean ecliptic of date differ by the obliquity
// alone, so the heliocentric longitudes compare after that rotation.
TEST(PositionSource, TheTwoTheoriesAgreeOnThePlanets) {
    const double j2000 = 2451545.0, obliquity = 23.4392911 * 3.14159265358979323846 / 180;
    struct Case {
        std::string_view body;
        double degrees;  // the faithful theory's error, with a margin
    };
    const Case cases[] = {{"MERCURY", 0.1}, {"VENUS", 0.1}, {"MARS", 0.1}, {"JUPITER", 0.3},
                          {"SATURN", 0.5},  {"PLUTO", 1.5}, {"HALLEY", 2.0}};
    for (const Case& c : cases) {
        const auto faithful = positionSource(Theory::faithful, c.body);
        const auto precise = positionSource(Theory::precise, c.body);
        ASSERT_TRUE(faithful && precise) << c.body;
        const GeometricPlace p = precise->placeAt(j2000);
        EXPECT_EQ(p.frame, PlaceFrame::icrs);
        const double y = p.position[1] * std::cos(obliquity) + p.position[2] * std::sin(obliquity);
        const double longitude = std::atan2(y, p.position[0]) * 180 / 3.14159265358979323846;
        EXPECT_NEAR(std::remainder(longitude - faithful->placeAt(j2000).longitude, 360.0), 0, c.degrees) << c.body;
        EXPECT_NEAR(p.distance, faithful->placeAt(j2000).distance, 0.05 * p.distance) << c.body;
    }
    const auto pluto = positionSource(Theory::precise, "PLUTO");
    EXPECT_TRUE(pluto->span().contains(julianDayFromDate(1700, 1, 1, 0))) << "Pluto integrated over the span";
    EXPECT_TRUE(positionSource(Theory::precise, "MARS")->span().contains(j2000));
}
}  // namespace
}  // namespace orr
