// The sidereal-time line with its hour entry, the meridian field centre, and
// the azimuth and height labels of a field centre.
#include <gtest/gtest.h>

#include <string>

#include "engine/sidereal_time.h"
#include "sky_views_fixture.h"
#include "views/sidereal_line.h"
#include "views/view_frame.h"

namespace orr::test {
namespace {

// The tests call the line and label routines directly, without entering a view, so the fixture
// itself selects the graphics mode and opens the view rectangle. Observer values that a test does
// not set keep their defaults.
class SiderealLine : public ::testing::Test {
protected:
    SkyRig rig;
    void SetUp() override {
        rig.observer = {};
        rig.observer.year = 1987;
        rig.observer.month = 4;
        rig.observer.day = 10;
        rig.observer.latitude = 50;
        rig.pc().selectGraphicsMode(rig.display.graphicsModeCode);
        openViewRect(rig.pc(), rig.display);
    }
    // The line after typing an hour at the prompt.
    void askHour(const std::string& typed) {
        // The keys are queued before the call because the prompt reads them while the line is
        // being drawn.
        rig.type(typed + "\r");
        showSiderealLine(rig.ctx, HourEntry::asked);
    }
};

TEST_F(SiderealLine, EnterAloneIsMidnightAndShowsTheMeanSiderealTimeOfTheDate) {
    askHour("");
    EXPECT_EQ(rig.observer.hour, 0);
    // 1987 April 10, 0 h UT: mean sidereal time 13 h 10 min 46.4 s (Meeus, example 12.a).
    expectNear(rig.view.starMap.localSiderealTime, 13 + 10 / 60.0 + 46.37 / 3600, 2.0 / 3600, "sidereal time");
    // The minutes are cut, not rounded: 13 h 10 min 46 s is shown as 13:10.
    EXPECT_EQ(rig.text(1, 1, 80), "DATE: 1987  4 10   HOUR (0 TO 24):  0  "
                                  "LOCAL SIDEREAL TIME: 13:10  VIRGO        ");
}

// The typed 25 stays on the screen while the stored hour becomes 1 and the date stays April 10.
// The sidereal time is nevertheless that of April 11, 1 h. In the same way -1 is stored as 23 and
// gives the sidereal time of April 9, 23 h.
TEST_F(SiderealLine, HoursBeyondTheDayAreBroughtBackWithoutChangingTheDate) {
    struct Case {
        const char* typed;
        double hour;
        const char* shown;
        double lstYear, lstMonth, lstDay, lstHour;  // the moment whose sidereal time is shown
    };
    const Case cases[] = {
        {"25", 1, "25", 1987, 4, 11, 1},
        {"-1", 23, "-1", 1987, 4, 9, 23},
        {"6.25", 6.25, " 6", 1987, 4, 10, 6.25},
    };
    for (const Case& c : cases) {
        askHour(c.typed);
        EXPECT_EQ(rig.observer.hour, c.hour) << c.typed;
        EXPECT_EQ(rig.observer.day, 10) << c.typed;
        EXPECT_EQ(rig.text(1, 36, 2), c.shown) << c.typed;
        expectNear(rig.view.starMap.localSiderealTime, siderealTime(c.lstYear, c.lstMonth, c.lstDay, c.lstHour, 0),
                   1e-5, std::string("sidereal time of the typed hour ") + c.typed);
    }
}

TEST_F(SiderealLine, TheTypedHourIsLocalTimeAtTheObserversLongitude) {
    askHour("20");
    const double atGreenwich = rig.view.starMap.localSiderealTime;
    rig.observer.longitude = 15;
    rig.observer.hemisphereSign = 1;
    // At 15 degrees east, 20 h local is 19 h universal time. Sidereal time gains about 236.6 s a
    // day on the clock, or 9.86 s an hour, which is the difference expected below.
    askHour("20");
    // The same local hour is an hour earlier in universal time: 9.86 s less.
    expectNear((rig.view.starMap.localSiderealTime - atGreenwich) * 3600, -9.86, 0.05, "seconds at 15 E");
}

TEST_F(SiderealLine, WithoutAskingTheHourStays) {
    rig.observer.hour = 7;
    // No key is queued, so the hour can only come from the observer. Both sides use the same
    // formula, which allows a much tighter tolerance than the published value above.
    showSiderealLine(rig.ctx, HourEntry::kept);
    EXPECT_EQ(rig.text(1, 36, 2), " 7");
    expectNear(rig.view.starMap.localSiderealTime, siderealTime(1987, 4, 10, 7, 0), 1e-9, "sidereal time at 7 h");
}

// The hour is cut down, so 5.9 gives 5 and 12.99 gives 12. The expected declinations are multiples
// of 5 that follow the ecliptic: 25 near 6 h, -25 near 18 h and 0 at 0 h and 12 h.
TEST_F(SiderealLine, FieldCentreIsTheWholeHourOnTheMeridianDeclination) {
    const double cases[][3] = {{5.9, 5, 25}, {18.2, 18, -25}, {23.9, 23, -5}, {0.2, 0, 0}, {12.99, 12, 0}};
    for (const auto& c : cases) {
        // Set again in each round, so the final check shows that every call puts the zoom back to
        // 1.
        rig.view.starMap.zoom = 4;
        rig.view.starMap.localSiderealTime = c[0];
        const SkyCentre centre = siderealFieldCentre(rig.ctx);
        EXPECT_EQ(centre.raHours, c[1]) << c[0];
        EXPECT_EQ(centre.decDegrees, c[2]) << c[0];
        EXPECT_EQ(rig.view.starMap.zoom, 1);
    }
}

TEST_F(SiderealLine, AzimuthIsCountedFromTheSouthTowardsTheWest) {
    struct Case {
        const char* what;
        double latitude, hourAngle, dec;
        const char* azimuth;
        const char* height;
    };
    // On the meridian at latitude 50, declination 20 stands 90 − 50 + 20 = 60 degrees high in the
    // south. Declination 70 passes north of the zenith, at 90 − (70 − 50) = 70 degrees.
    const Case cases[] = {
        {"on the meridian south of the zenith", 50, 0, 20, "[   0\xF8]", "[ 60\xF8]"},
        {"on the meridian north of the zenith", 50, 0, 70, "[ 180\xF8]", "[ 70\xF8]"},
        {"at the equator, six hours west", 0, 6, 0, "[  90\xF8]", "[  0\xF8]"},
        {"at the equator, six hours east", 0, -6, 0, "[ -90\xF8]", "[  0\xF8]"},
    };
    for (const Case& c : cases) {
        rig.observer.latitude = c.latitude;
        rig.observer.hour = 3;
        const double lst = siderealTime(1987, 4, 10, 3, 0);
        SkyFrame& sky = rig.view.sky;
        // Hour angle is sidereal time minus right ascension, solved here for the right ascension.
        // The hour passed to the sidereal time has to equal the observer's, or the labels would be
        // worked out for another moment.
        sky.centreRa = lst - c.hourAngle;
        sky.centreDec = c.dec;
        writeSkyLabels(rig.ctx, rig.view.sky);
        EXPECT_EQ(rig.text(2, 26, 7), c.azimuth) << c.what;
        EXPECT_EQ(rig.text(14, 51, 6), c.height) << c.what;
    }
}

TEST_F(SiderealLine, LabelsStandAroundTheWindow) {
    // The three right ascensions stand on row 2, the largest at the left because east is on the
    // left. The declinations go down column 52, on rows 3, 13 and 23.
    SkyFrame& sky = rig.view.sky;
    sky.leftRa = 7;
    sky.centreRa = 6;
    sky.rightRa = 5;
    sky.topDec = 35;
    sky.centreDec = 20;
    sky.bottomDec = 5;
    writeSkyLabels(rig.ctx, rig.view.sky);
    EXPECT_EQ(rig.text(2, 1, 25), " 7.00                6.00");
    EXPECT_EQ(rig.text(2, 46, 5), " 5.00");
    EXPECT_EQ(rig.text(3, 52, 5), " 35.0");
    EXPECT_EQ(rig.text(13, 52, 5), " 20.0");
    EXPECT_EQ(rig.text(23, 52, 5), "  5.0");
}

}  // namespace
}  // namespace orr::test
