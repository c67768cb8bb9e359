// The precise theory's span is exact in TT: 1000-01-01 0 h TT is inside,
// 3000-01-01 0 h TT is not: two seconds either side of each edge as expected,
// whatever the longitude the local mean time is counted at.
#include <gtest/gtest.h>

#include "engine/precise/apparent_place.h"
#include "engine/precise/precise_run.h"

namespace orr::precise {
namespace {

constexpr double second = 1.0 / 86400;

// The local mean Julian Day at an east longitude whose TT is `terrestrial`.
double localDayAtTT(double terrestrial, double eastLongitude) {
    const double deltaT = momentOfUniversalTime(terrestrial).terrestrial - terrestrial;  // ΔT hardly moves in a minute
    return terrestrial - deltaT + eastLongitude / 360;
}

TEST(PreciseSpan, EdgesAreExactInTerrestrialTime) {
    struct Case {
        double terrestrial;
        bool reached;
    };
    const Case cases[] = {
        {preciseFirstDay - 2 * second, false}, {preciseFirstDay + 2 * second, true},
        {preciseEndDay - 2 * second, true},    {preciseEndDay + 2 * second, false},
        {2086307.5 + 11.0 / 24, true},    // 1000-01-01 11h: inside
        {2816787.5 + 10.0 / 24, false},   // 3000-01-01 10h: outside
    };
    for (const double longitude : {0.0, 150.0, -120.0})
        for (const Case& c : cases)
            EXPECT_EQ(preciseReaches(localDayAtTT(c.terrestrial, longitude), longitude), c.reached)
                << c.terrestrial << " at " << longitude;
}

}  // namespace
}  // namespace orr::precise
