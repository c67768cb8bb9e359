// The sky window's pole fold, centring grid and projection.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sky_views_fixture.h"
#include "views/sky_window_geometry.h"

namespace orr::test {
namespace {

// Builds the window before any folding: z hours to each side and 15·z degrees up and down, as one
// hour equals 15 degrees. The values may pass a pole or leave 0 to 24 h, which is the input the
// fold is meant for.
SkyFrame windowAround(double ra, double dec, double z) {
    SkyFrame sky;
    sky.centreRa = ra;
    sky.centreDec = dec;
    sky.leftRa = ra + z;
    sky.rightRa = ra - z;
    sky.topDec = dec + 15 * z;
    sky.bottomDec = dec - 15 * z;
    return sky;
}

struct FoldCase {
    const char* what;
    double ra, dec, zoom;
    double leftRa, centreRa, rightRa, topDec, centreDec, bottomDec;
};

TEST(PoleFold, FoldsOverBothPolesAndTurnsTheCentreTwelveHours) {
    // Only the centre passing a pole turns the right ascensions. With the centre at 95, the top
    // goes from 110 to 70, the centre to 85, and 80 stays. The centre moves from 6 to 18 h, while
    // the edges 7 and 5 turn to 19 and 17 and change sides. With the centre at 80, the top folds
    // from 95 to 85 and the hours stay as they were.
    const FoldCase cases[] = {
        {"inside: nothing folds", 6, 20, 1, 7, 6, 5, 35, 20, 5},
        {"top edge past the north pole", 6, 80, 1, 7, 6, 5, 85, 80, 65},
        {"centre past the north pole", 6, 95, 1, 17, 18, 19, 70, 85, 80},
        {"top edge past the south pole", 6, -80, 1, 7, 6, 5, -65, -80, -85},
        {"centre past the south pole", 6, -100, 1, 17, 18, 19, -85, -80, -65},
        {"right ascension edges wrap at 0 h", 0, 0, 1, 1, 0, 23, 15, 0, -15},
        {"centre at 23 h turned past 24 h", 23, 95, 1, 10, 11, 12, 70, 85, 80},
        {"exactly on the pole: no fold", 6, 90, 1, 7, 6, 5, 75, 90, 75},
    };
    for (const FoldCase& c : cases) {
        SkyFrame sky = windowAround(c.ra, c.dec, c.zoom);
        poleFold(sky);
        expectNear(sky.leftRa, c.leftRa, 1e-9, std::string(c.what) + " leftRa");
        expectNear(sky.centreRa, c.centreRa, 1e-9, std::string(c.what) + " centreRa");
        expectNear(sky.rightRa, c.rightRa, 1e-9, std::string(c.what) + " rightRa");
        expectNear(sky.topDec, c.topDec, 1e-9, std::string(c.what) + " topDec");
        expectNear(sky.centreDec, c.centreDec, 1e-9, std::string(c.what) + " centreDec");
        expectNear(sky.bottomDec, c.bottomDec, 1e-9, std::string(c.what) + " bottomDec");
    }
}

TEST(PoleFold, AfterAFoldTheLargerRightAscensionIsOnTheRight) {
    SkyFrame sky = windowAround(6, 95, 1);
    poleFold(sky);
    EXPECT_LT(sky.leftRa, sky.rightRa);
}

TEST(PoleFold, EndsInRangeForWildValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // At 1e300, subtracting 360 changes nothing in a double, and 1e17 would need hundreds of
    // trillions of such steps, so the test also shows that the fold does not work by plain
    // repetition.
    const double wild[] = {1e300, -1e300, 1e17, -7777.5, 271, -271, 540, inf, -inf};
    for (double v : wild) {
        SkyFrame sky = windowAround(v, v, 1);
        // Overwrites the edges too, so that all six fields start from the same raw value.
        sky.leftRa = sky.rightRa = sky.centreRa = v;
        sky.topDec = sky.bottomDec = sky.centreDec = v;
        poleFold(sky);
        for (double dec : {sky.topDec, sky.centreDec, sky.bottomDec}) {
            // An infinite declination has no place in the range, so for it only the return of the
            // call counts. The right ascensions are judged by their own result.
            if (std::isfinite(v)) {
                EXPECT_TRUE(dec >= -90 && dec <= 90) << v << " folds to " << dec;
            }
        }
        for (double ra : {sky.leftRa, sky.centreRa, sky.rightRa}) {
            if (std::isfinite(ra)) {
                EXPECT_TRUE(ra >= 0 && ra < 24) << v << " wraps to " << ra;
            }
        }
    }
    SkyFrame nan = windowAround(std::nan(""), std::nan(""), 1);
    poleFold(nan);  // must simply end
    EXPECT_TRUE(std::isnan(nan.centreDec));
}

TEST(PoleFold, DeclinationsUpToAFoldAwayFoldLikeSingleSteps) {
    // 200 degrees: over the north pole to -20 with a 12-hour turn, as one fold does.
    SkyFrame sky = windowAround(3, 200, 1);
    poleFold(sky);
    expectNear(sky.centreDec, -20, 1e-9, "centre");
    expectNear(sky.centreRa, 15, 1e-9, "turned by 12 hours");
}

TEST(NearestEven, HalvesGoToTheEvenNeighbour) {
    // 1e300 fits no integer type, so the rounding has to stay in floating point. For -0.4 a
    // negative zero would pass as well, since it compares equal to 0.
    const std::pair<double, double> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0},
                                               {1.4, 1}, {1.6, 2}, {-0.4, 0}, {11.5, 12}, {1e300, 1e300}};
    for (auto [x, want] : cases) EXPECT_EQ(nearestEven(x), want) << x;
}

TEST(CentreOnBody, UsesTheGridOfEachZoom) {
    struct Case {
        double zoom, ra, dec, wantRa, wantDec;
    };
    // The results fit steps of one hour and 10 degrees at zoom 0.5 and above, half an hour and 5
    // degrees at 0.25, and a quarter hour and 2.5 degrees at 0.125. Ties go to the even multiple:
    // at 0.25, a right ascension of 2.25 is 4.5 steps, which becomes 4 and gives 2.
    const Case cases[] = {
        {1, 5.8, 23, 6, 20},       {0.5, 5.8, 23, 6, 20},    {0.25, 5.8, 23, 6, 25},
        {0.125, 5.8, 23, 5.75, 22.5}, {2, 5.8, 23, 6, 20},    {16, 5.8, 23, 6, 20},
        {1, 2.5, 25, 2, 20},       {1, 3.5, -25, 4, -20},    {0.25, 2.25, 12.5, 2, 10},
        {0.125, 1.125, 3.75, 1, 5}, {1, 0.3, -89, 0, -90},
    };
    for (const Case& c : cases) {
        const SkyCentre centre = centreOnBody(c.zoom, c.ra, c.dec);
        EXPECT_EQ(centre.raHours, c.wantRa) << "zoom " << c.zoom << " ra " << c.ra;
        EXPECT_EQ(centre.decDegrees, c.wantDec) << "zoom " << c.zoom << " dec " << c.dec;
    }
}

TEST(CentreOnBody, ABodyJustBelow24HoursIsCentredOnTheGridPointBelow) {
    // The grid point 24 h would be folded to 0 h, a day away from the body:
    // the point below is taken while the window of ±zoom hours holds the
    // body, else the body's own right ascension.
    const struct {
        double zoom, ra, wantRa;
    } cases[] = {
        {1, 23.5, 23}, {1, 23.99, 23}, {2, 23.9, 23}, {0.25, 23.75, 23.5},
        {0.25, 23.9, 23.9}, {0.125, 23.875, 23.75}, {0.125, 23.95, 23.95},
    };
    for (const auto& c : cases) {
        const SkyCentre centre = centreOnBody(c.zoom, c.ra, 0);
        EXPECT_EQ(centre.raHours, c.wantRa) << "zoom " << c.zoom << " ra " << c.ra;
    }
}

// The scale does not depend on the zoom. From a centre at 0.2 h, a body at 23.9 h lands at -100 ·
// 23.7 = -2370 although it is only 0.3 h away in the sky, so a caller that wants it in the window
// must bring the right ascensions together first.
TEST(SkyProjection, OneHourAndFifteenDegreesAreAHundredUnitsEastToTheLeft) {
    SkyFrame sky;
    sky.centreRa = 0.2;
    sky.centreDec = 10;
    expectNear(windowXOf(sky, 1.2), -100, 1e-9, "an hour east");
    expectNear(windowYOf(sky, 25), 100, 1e-9, "15 degrees north");
    expectNear(windowXOf(sky, 23.9), -2370, 1e-9, "no wrap at 0 h");
}

}  // namespace
}  // namespace orr::test
