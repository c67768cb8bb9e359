// The Sun's path that the eclipse searches read in place of the theory's
// every place: within a thousandth of an arcsecond of the theory's Sun over
// its day and a half, the theory's own places outside it, and the Moon
// always the theory's.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/almanac/eclipse_places.h"

namespace orr::almanac {
namespace {

constexpr double arcsecond = 3.14159265358979323846 / (180 * 3600);

TEST(SunPath, FollowsTheTheorysSunAcrossItsSpan) {
    for (const double centre : {2415385.5, 2451545.0, 2460409.25, 2488069.5}) {
        const precise::DateFrame frame = frameAt(centre);
        const SunPath path(centre, frame);
        for (double offset = -1.0; offset <= 1.0; offset += 0.0625) {
            const SunMoon interpolated = path.at(centre + offset), exact = sunMoonAt(centre + offset, frame);
            EXPECT_LT(angleBetween(interpolated.sun, exact.sun), 0.001 * arcsecond) << centre << " " << offset;
            EXPECT_NEAR(precise::length(interpolated.sun), precise::length(exact.sun), 1e-3) << centre << " " << offset;
            EXPECT_EQ(interpolated.moon, exact.moon) << centre << " " << offset;
        }
    }
}

}  // namespace
}  // namespace orr::almanac
