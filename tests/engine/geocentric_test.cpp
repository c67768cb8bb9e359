// Elongation signs, the zodiac by hour circles and the stored parts of α and δ.
#include "engine/geocentric.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/body_table_writer.h"
#include "engine/zodiac.h"
#include "support/near.h"

namespace orr {
namespace {

using test::expectNear;

TEST(Geocentric, ElongationIsPositiveWestOfTheSun) {
    struct Case { double longitude, sunLongitude, want; };
    // The raw difference 10 - 350 = -340 must be read as 20° ahead across 0°, hence -20. Exactly
    // opposite the Sun either sign would fit; the rule is -180, never +180.
    const Case cases[] = {
        {100, 100, 0},   // conjunction
        {190, 100, -90}, // 90° ahead of the Sun: east
        {10, 100, 90},   // 90° behind: west
        {350, 10, 20},   // behind across 0°
        {10, 350, -20},  // ahead across 0°
        {280, 100, -180},
    };
    for (const Case& c : cases) {
        ErrorLog log;
        expectNear(elongationOf(c.longitude, 0, c.sunLongitude, log), c.want, 1e-9,
                   "elongation at " + std::to_string(c.longitude) + " with the Sun at " + std::to_string(c.sunLongitude));
        // Conjunction and opposition are the extreme cases of the angle, and they must not leave
        // an error in the log either.
        EXPECT_FALSE(log.first);
    }
}

TEST(Geocentric, TheSunAndAPointOnTheEclipticShareTheConversion) {
    ErrorLog log;
    // Only longitude and obliquity are filled in, and the other fields keep their initial values;
    // these two must be enough for the conversion.
    SolarOrbit sun;
    sun.trueLongitude = 20.5;
    sun.obliquity = 23.44;
    const EquatorialPlace sunPlace = sunEquatorial(sun, log);
    EquatorialPlace place = equatorialFromEcliptic(20.5, 0, 23.44, log);
    expectNear(sunPlace.rightAscension, place.rightAscension, 1e-12, "α");
    expectNear(sunPlace.declination, place.declination, 1e-12, "δ");
    // Longitude 20.5° becomes 18.93° along the equator, or 1.262 h, which is below the 1.8 h where
    // ARIES begins.
    EXPECT_EQ(constellationOf(sunPlace.rightAscension), "PISCES");
    // The equinoxes and solstices of the ecliptic.
    expectNear(equatorialFromEcliptic(90, 0, 23.44, log).rightAscension, 6, 1e-12, "α of the solstice");
    // Right ascension is in hours and declination in degrees. At longitude 90° the ecliptic is
    // farthest from the equator, so the declination equals the obliquity.
    expectNear(equatorialFromEcliptic(90, 0, 23.44, log).declination, 23.44, 1e-12, "δ of the solstice");
    expectNear(equatorialFromEcliptic(180, 0, 23.44, log).rightAscension, 12, 1e-12, "α of the autumn equinox");
    // The ecliptic pole stands at δ = 90 − ε on the hour circle 18 h.
    expectNear(equatorialFromEcliptic(0, 90 - 1e-9, 23.44, log).declination, 90 - 23.44, 1e-6, "δ of the pole");
    EXPECT_FALSE(log.first);
}

TEST(Geocentric, PartsOfRightAscensionAndDeclination) {
    struct Case { double ra, dec, raHour, raMinute, decDegree, decMinute; };
    // Parts are cut off: 0.99999 × 60 = 59.9994 stays 59. The sign lives in the degrees alone, so
    // -0.4 is stored as 0 and 24, and nothing in the parts says that it is south. Whoever prints
    // them has to take the sign from declination.
    const Case cases[] = {
        {5.99999, -0.4, 5, 59, 0, 24},
        {4.04313, 21.5804, 4, 2, 21, 34},
        {23.80229, -4.0237, 23, 48, 4 * -1, 1},
        {0, -89.999, 0, 0, -89, 59},
    };
    for (const Case& c : cases) {
        SkyPlace place;
        writeEquatorial(place, {c.ra, c.dec});
        EXPECT_EQ(place.raHour, c.raHour) << c.ra;
        EXPECT_EQ(place.raMinute, c.raMinute) << c.ra;
        EXPECT_EQ(place.decDegree, c.decDegree) << c.dec;
        EXPECT_EQ(place.decMinute, c.decMinute) << c.dec;
        // The full value is stored unrounded beside its parts, and for declinations between -1 and
        // 0 it is what still shows the sign.
        EXPECT_EQ(place.declination, c.dec);
    }
}

TEST(Zodiac, HourCirclesFromTheTop) {
    struct Case { double ra; const char* name; };
    // Each name starts on its own hour circle, the circle included: 1.8 is ARIES and 1.79999 still
    // PISCES. PISCES spans 0 h, from 23.5 up to 1.8. A negative value is not wrapped: -1 falls
    // below all the circles and gets PISCES, whereas 23 h would be AQUARIUS.
    const Case cases[] = {
        {23.7, "PISCES"}, {0.5, "PISCES"}, {1.8, "ARIES"}, {1.79999, "PISCES"}, {17.69, "SCORPIUS"},
        {17.7, "SAGITTARIUS"}, {23.5, "PISCES"}, {23.49, "AQUARIUS"}, {20.1, "CAPRICORNUS"}, {9.4, "LEO"},
        {0, "PISCES"}, {6, "GEMINI"}, {11.6, "VIRGO"}, {14.4, "LIBRA"}, {8, "CANCER"}, {3.4, "TAURUS"},
        {-1, "PISCES"},
    };
    for (const Case& c : cases) EXPECT_EQ(constellationOf(c.ra), c.name) << c.ra;
}

}  // namespace
}  // namespace orr
