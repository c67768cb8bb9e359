// Sidereal time at midnight and local, the meridian declinations and
// horizontal coordinates.
#include "engine/sidereal_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

TEST(SiderealTime, MeanSiderealTimeAtZeroHours) {
    // 1987 April 10, 0 h UT: 13 h 10 m 46.37 s (Meeus, Astronomical Algorithms, example 12.a).
    expectNear(siderealTime(1987, 4, 10, 0, 0), 13 + 10 / 60.0 + 46.37 / 3600, 2e-5, "1987 April 10");
    expectNear(siderealTime(1900, 1, 0.5, 0, 0), 6.6460656, 1e-9, "T0 = 0 at longitude 0, hour 0");
}

TEST(SiderealTime, TheTypedHourIsLocalTime) {
    double greenwich = siderealTime(1987, 4, 10, 21, 0);
    double east = siderealTime(1987, 4, 10, 21, 15);
    expectNear((greenwich - east) * 3600, 9.86, 0.01, "seconds lower at 15° east");
    expectNear(siderealTime(1987, 4, 10, 25, 0), siderealTime(1987, 4, 11, 1, 0), 1e-6, "hour 25 is 1 h next day");
}

TEST(SiderealTime, StaysWithinTheDayForEveryInput) {
    const double inf = std::numeric_limits<double>::infinity();
    // However wild the year or the typed hour (the star map reads any number),
    // the time shown is a time of day; a term that is no number at all counts as 0.
    for (double year : {1600.0, 1850.0, -4000.0, 1e300, -1e300})
        for (double hour : {-1.0, 0.0, 23.99, 1e300, -1.7976931348623157e308, 1.7976931348623157e308}) {
            double s = siderealTime(year, 6, 15, hour, -75);
            EXPECT_TRUE(s >= 0 && s < 24) << year << " " << hour << " -> " << s;
        }
    for (double s : {siderealTime(std::nan(""), 1, 1, 0, 0), siderealTime(2000, 1, 1, inf, 0)})
        EXPECT_TRUE(s >= 0 && s < 24) << s;
}

TEST(SiderealTime, MeridianDeclinationOfTheWholeHour) {
    struct Case { double hours, declination; };
    const Case cases[] = {
        {5, 25}, {18, -25}, {23, -5}, {0, 0}, {12, 0}, {6, 25}, {7, 25}, {13, -5}, {17, -25}, {19, -25},
        {5.9, 25}, {24, 0}, {-1, -5}, {1e300, meridianDeclination(std::fmod(1e300, 24))},
        {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(meridianDeclination(c.hours), c.declination) << c.hours;
}

TEST(SiderealTime, AzimuthAndHeight) {
    struct Case { double ra, dec, lst, latitude, azimuth, height; };
    const Case cases[] = {
        {6, 10, 6, 50, 0, 50},       // on the meridian south of the zenith
        {6, 70, 6, 50, 180, 70},     // north of the zenith
        {6, 0, 12, 0, 90, 0},        // six hours west at the equator
        {6, 0, 0, 0, -90, 0},        // six hours east
        {6, 10, 18, 50, 180, -30},   // lower culmination
        {6, 0, 6, 0, 0, 90},         // the zenith at the equator: both components 0
    };
    for (const Case& c : cases) {
        HorizontalPlace place = horizontalCoordinates(c.ra, c.dec, c.lst, c.latitude);
        std::string what = "α " + std::to_string(c.ra) + " δ " + std::to_string(c.dec);
        expectNear(place.azimuth, c.azimuth, 1e-6, what + " azimuth");
        expectNear(place.height, c.height, 1e-6, what + " height");
        EXPECT_TRUE(place.azimuth > -180 && place.azimuth <= 180) << what;
    }
}

TEST(SiderealTime, SiderealTimeAtMidnightStaysWithinTheDayBefore1900) {
    for (double t : {-0.5, -0.01, -3.0, -40.0, 0.0, 0.8727036, 1e6}) {
        double theta = siderealTimeAtMidnight(t), moonTheta = moonSiderealTimeAtMidnight(t);
        EXPECT_TRUE(theta >= 0 && theta < 24) << t;
        EXPECT_TRUE(moonTheta >= 0 && moonTheta < 24) << t;
    }
}

}  // namespace
}  // namespace orr
