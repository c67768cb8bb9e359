// The sky window: its texts and labels, the choice of body (P, M), zoom,
// moves and re-centring, the pole fold, trails of time steps, and bodies
// drawn where the plain projection puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/jupiter_moons.h"
#include "sky_views_fixture.h"
#include "views/sky_views.h"
#include "views/sky_window.h"

namespace orr::test {
namespace {

class SkyWindowTest : public ::testing::Test {
protected:
    SkyRig rig{"4"};
    void SetUp() override {
        rig.observer.year = 1987;
        rig.observer.month = 4;
        rig.observer.day = 10;
        rig.observer.hour = 0;
        // Must come before the lines below: it sends the Sun and Moon to declination -89 and sets
        // the illuminated fraction to 0, which would undo them.
        rig.clearSky();
        place(rig.engine.bodies.sun, 1.2, 8.3, "PISCES");
        rig.engine.bodies.moon.illuminatedFraction = 0.42;
    }
    static void place(SkyPlace& body, double ra, double dec, const char* constellation = "VIRGO") {
        body.rightAscension = ra;
        body.declination = dec;
        body.constellation = constellation;
    }
    // Each call starts a new key loop on the window as the last call left it, so calls can be
    // chained. The result is the function key that ended the loop, or 0 when the typed keys ran
    // out.
    int keys(const std::string& typed) {
        rig.type(typed);
        return rig.runLoop([&] { return skyWindowKeyLoop(rig.ctx); });
    }
    int key(const KeyText& k) {
        rig.press(k);
        return rig.runLoop([&] { return skyWindowKeyLoop(rig.ctx); });
    }
    // The window reaches 100 times the zoom to each side of its centre, so a world point changes
    // its pixel with the zoom. Ask for the pixel while the zoom it was drawn at is still in force.
    SkyRig::Pixel at(double x, double y) { return rig.pixelOf(x, y, 100 * rig.view.sky.zoom); }
    // Any lit pixel within two pixels of a world point.
    bool litNear(double x, double y) {
        // Tries a square of 25 pixels, so that a thin outline is found in spite of rounding. A
        // false result means that all 25 are dark.
        const SkyRig::Pixel p = at(x, y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (rig.lit({p.x + dx, p.y + dy})) return true;
        return false;
    }
};

TEST_F(SkyWindowTest, FirstEntryShowsTheSunWithTitleLabelsAndLegend) {
    rig.engine.bodies.rows[10].name = "HALLEY";
    place(rig.engine.bodies.rows[10], 0.6, 12);
    enterSkyWindow(rig.ctx);
    EXPECT_EQ(rig.pc().displayMode(), 4);
    EXPECT_TRUE(rig.pc().keyLineShown());
    EXPECT_EQ(rig.text(1, 1, 41), "GEOCENTRIC VIEW OF SUN IN PISCES         ");
    EXPECT_EQ(rig.text(1, 54, 24), "DATE:   1987  4 10  0.00");
    EXPECT_EQ(rig.text(2, 1, 25), " 2.00" + std::string(15, ' ') + " 1.00");
    EXPECT_EQ(rig.text(2, 46, 5), " 0.00");
    EXPECT_EQ(rig.text(2, 26, 1), "[");
    EXPECT_EQ(rig.text(2, 31, 2), "\xF8]");
    EXPECT_EQ(rig.text(3, 52, 5), " 25.0");
    EXPECT_EQ(rig.text(13, 52, 5), " 10.0");
    EXPECT_EQ(rig.text(14, 51, 1), "[");
    EXPECT_EQ(rig.text(23, 52, 5), " -5.0");
    const std::pair<int, std::string> legend[] = {
        {3, "Time int'l T:   0d 0 "}, {5, "Forward       F "},        {7, "Reverse       R "},
        {9, "Continue      C      "},  {11, "Stop          any key"}, {13, "Planet No.    P:  0"},
        {15, "Zoom out      O      "}, {17, "Zoom in       I"},       {19, "Moon M, Phase =  0.42"},
    };
    for (const auto& [row, text] : legend)
        EXPECT_EQ(rig.text(row, 60, static_cast<int>(text.size())), text) << "row " << row;
    EXPECT_EQ(rig.view.sky.centreRa, 1);
    EXPECT_EQ(rig.view.sky.centreDec, 10);
    EXPECT_EQ(rig.view.sky.zoom, 1);
    // The Sun filled at (-20, -11.3); the comet's circle around (40, 13.3); an edge mark.
    EXPECT_TRUE(rig.lit(at(-20, -100 * 1.7 / 15)));
    // The probe is one unit right of the comet's centre, on the outline. The centre itself is x =
    // (1 - 0.6) * 100 = 40, y = (12 - 10) * 100 / 15 = 13.3, and must stay dark.
    EXPECT_TRUE(litNear(40 + 1, 100 * 2.0 / 15));
    EXPECT_FALSE(rig.lit(at(40, 100 * 2.0 / 15))) << "the comet is an open circle";
    EXPECT_TRUE(rig.lit(at(-97.5, 0)));
}

TEST_F(SkyWindowTest, PlanetNumberChoosesTheBody) {
    place(rig.engine.bodies.moon, 14.3, -12, "LIBRA");
    rig.engine.bodies.rows[2].name = "VENUS";
    place(rig.engine.bodies.rows[2], 2.2, 14);
    rig.engine.bodies.rows[5].name = "JUPITER";
    place(rig.engine.bodies.rows[5], 3.3, 18);
    struct Case {
        const char* typed;
        const char* title;
        const char* number;
        double centreRa, centreDec;
    };
    // Body 3 is the Moon, shown as M; numbers outside the table (11, -1) fall back to the Sun, 2.5
    // ends as 2, and a text that is no number is asked for again. Centres lie on whole hours and
    // tens of degrees, so Venus at 14 degrees gives 10 and Jupiter at 18 gives 20.
    const Case cases[] = {
        {"P3\r", "GEOCENTRIC VIEW OF MOON IN LIBRA", " M", 14, -10},
        {"P11\r", "GEOCENTRIC VIEW OF SUN IN PISCES", " 0", 1, 10},
        {"P-1\r", "GEOCENTRIC VIEW OF SUN IN PISCES", " 0", 1, 10},
        {"P2.5\r", "GEOCENTRIC VIEW OF VENUS IN VIRGO", " 2", 2, 10},
        {"Pfive\r5\r", "GEOCENTRIC VIEW OF JUPITER IN VIRGO", " 5", 3, 20},
        {"m", "GEOCENTRIC VIEW OF MOON IN LIBRA", " M", 14, -10},
    };
    for (const Case& c : cases) {
        enterSkyWindow(rig.ctx);
        keys(c.typed);
        EXPECT_EQ(rig.text(1, 1, static_cast<int>(std::string(c.title).size())), c.title) << c.typed;
        EXPECT_EQ(rig.text(13, 77, 2), c.number) << c.typed;
        EXPECT_EQ(rig.view.sky.centreRa, c.centreRa) << c.typed;
        EXPECT_EQ(rig.view.sky.centreDec, c.centreDec) << c.typed;
    }
    // The last case chose the Moon with M, so entering again must still find body 3.
    enterSkyWindow(rig.ctx);
    EXPECT_EQ(rig.view.sky.selectedBody, 3) << "the body is kept between visits";
}

TEST_F(SkyWindowTest, ZoomHalvesDownToAnEighthAndDoublesWithoutLimit) {
    enterSkyWindow(rig.ctx);
    const std::pair<const char*, double> steps[] = {{"I", 0.5}, {"i", 0.25}, {"I", 0.125}, {"I", 0.125},
                                                    {"O", 0.25}, {"OOOOOO", 16}, {"o", 32}};
    for (const auto& [typed, zoom] : steps) {
        keys(typed);
        EXPECT_EQ(rig.view.sky.zoom, zoom) << typed;
    }
    // Zoom 0.125 had re-centred the window on the Sun at 7.5 degrees; at zoom
    // 32 its top edge at 487.5 degrees lies 52.5 degrees beyond the pole.
    EXPECT_EQ(rig.text(3, 52, 5), " 52.5");
}

TEST_F(SkyWindowTest, ZoomingOutStopsBeforeAnyLabelOverflows) {
    enterSkyWindow(rig.ctx);
    // Doubling 1100 times from 1 would pass the largest double, just under 2 to the power 1024,
    // and become infinite. A percent sign on the screen marks a number too wide for its field.
    keys(std::string(1100, 'O'));
    EXPECT_TRUE(std::isfinite(rig.view.sky.zoom * 100));
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(rig.text(row, 1, 80).find('%'), std::string::npos) << "row " << row << ": " << rig.text(row, 1, 80);
    const double widest = rig.view.sky.zoom;
    keys("O");
    EXPECT_EQ(rig.view.sky.zoom, widest) << "the widest zoom stays";
    keys("I");
    EXPECT_EQ(rig.view.sky.zoom, widest / 2);
}

TEST_F(SkyWindowTest, ReCentringUsesTheGridOfTheZoom) {
    place(rig.engine.bodies.sun, 5.8, 23);
    const std::pair<const char*, std::pair<double, double>> cases[] = {
        {"P0\r", {6, 20}}, {"IP0\r", {6, 20}}, {"IIP0\r", {6, 25}}, {"IIIP0\r", {5.75, 22.5}}};
    for (const auto& [typed, centre] : cases) {
        enterSkyWindow(rig.ctx);
        keys(typed);
        EXPECT_EQ(rig.view.sky.centreRa, centre.first) << typed;
        EXPECT_EQ(rig.view.sky.centreDec, centre.second) << typed;
    }
}

TEST_F(SkyWindowTest, CursorKeysMoveTheWindowUntilTheBodyLeavesIt) {
    enterSkyWindow(rig.ctx);
    const KeyText left = extendedKey(scan::left), up = extendedKey(scan::up);
    key(left);
    key(left);
    EXPECT_EQ(rig.view.sky.centreRa, 2) << "the Sun at 1.2 h is still inside";
    EXPECT_EQ(rig.text(2, 1, 5), " 3.00");
    // This third move would put the centre at 2.5 h, 1.3 h from the Sun, while the window reaches
    // only 1 h to each side.
    key(left);
    EXPECT_EQ(rig.view.sky.centreRa, 1) << "at 2.5 h it had left: centred afresh";
    key(up);
    EXPECT_EQ(rig.view.sky.centreDec, 15);
    // At zoom 0.5 the window covers 7.5 to 22.5 degrees and still holds the Sun at 8.3, so the
    // centre stays at 15. The next moves are 0.25 h and 2.5 degrees.
    keys("I");
    key(extendedKey(scan::right));
    EXPECT_EQ(rig.view.sky.centreRa, 0.75) << "moves are half the zoom's hours";
    key(extendedKey(scan::down));
    EXPECT_EQ(rig.view.sky.centreDec, 12.5);
}

TEST_F(SkyWindowTest, UpPastThePoleFoldsAndReCentresOnTheBody) {
    place(rig.engine.bodies.sun, 6, 84);
    enterSkyWindow(rig.ctx);
    EXPECT_EQ(rig.view.sky.centreDec, 80);
    const KeyText up = extendedKey(scan::up);
    key(up);
    key(up);
    EXPECT_EQ(rig.view.sky.centreDec, 90);
    // With the centre at 90 the top edge would be 105 degrees, which is 180 - 105 = 75 on the far
    // side of the pole.
    EXPECT_EQ(rig.text(3, 52, 5), " 75.0") << "the top edge folded over the pole";
    key(up);  // 95: folded to 85 and 12 hours on, where the Sun is not
    EXPECT_EQ(rig.view.sky.centreRa, 6);
    EXPECT_EQ(rig.view.sky.centreDec, 80);
}

TEST_F(SkyWindowTest, AtLargeZoomTheFoldedWindowShowsRightAscensionIncreasingToTheRight) {
    place(rig.engine.bodies.sun, 6, 84);
    enterSkyWindow(rig.ctx);
    keys("OOOO");  // zoom 16: a fold leaves the Sun inside
    // A move at zoom 16 is 80 degrees, so the centre goes from 80 to 160 and folds to 20, with 6 h
    // turned into 18 h. The Sun is then 12 h away, within the 16 h the window reaches.
    key(extendedKey(scan::up));
    const SkyWindowState& sky = rig.view.sky;
    EXPECT_EQ(sky.centreRa, 18);
    EXPECT_LT(sky.leftRa, sky.rightRa);
}

TEST_F(SkyWindowTest, RightAscensionIsNotWrappedAtZeroHours) {
    place(rig.engine.bodies.sun, 0.3, 0);
    place(rig.engine.bodies.rows[1], 23.9, 0);  // would be at x = +10 if wrapped
    place(rig.engine.bodies.rows[2], 0.1, 0);   // at x = -10
    enterSkyWindow(rig.ctx);
    EXPECT_EQ(rig.view.sky.centreRa, 0);
    EXPECT_TRUE(litNear(-10 + 1, 0));
    EXPECT_FALSE(litNear(10 + 1, 0));
    EXPECT_FALSE(litNear(10 - 1, 0));
    // The stored place is neither wrapped nor clipped: (0 - 23.9) * 100 = -2390, far outside the
    // drawn range of 100 to each side.
    EXPECT_EQ(rig.view.sky.windowX[1], -2390);
}

TEST_F(SkyWindowTest, ABodyJustBelow24HoursIsShownWithoutEndlessReCentring) {
    // Rounding 23.7 would give 24. If that became 0, the Sun would lie 23.7 h from the centre,
    // outside the window again after every centring.
    place(rig.engine.bodies.sun, 23.7, 0);
    enterSkyWindow(rig.ctx);
    EXPECT_EQ(rig.view.sky.centreRa, 23);  // on the whole-hour grid
    EXPECT_TRUE(rig.lit(at(-70, 0)));  // 0.7 h east of the centre
}

TEST_F(SkyWindowTest, WildPlacesEndTheDrawing) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (double v : {1e300, -1e300, inf, std::nan("")}) {
        place(rig.engine.bodies.sun, v, v);
        rig.engine.bodies.moon.illuminatedFraction = v;
        place(rig.engine.bodies.moon, v, 0);
        enterSkyWindow(rig.ctx);  // must simply end
        keys("MOI");
    }
    for (const char* typed : {"P1E300\r", "P-1E300\r", "P1E999\r"}) {
        // Set to the Moon beforehand, so that reading 0 afterwards proves the huge number was
        // turned into the Sun and not merely ignored.
        rig.view.sky.selectedBody = 3;
        keys(typed);
        EXPECT_EQ(rig.view.sky.selectedBody, 0) << typed;
    }
}

TEST_F(SkyWindowTest, StepsLeaveATrailThatACursorKeyClears) {
    // A step recomputes the bodies, so a Sun placed by hand would jump at the first one. Starting
    // from a computed moment makes the trail continuous.
    rig.setMoment(1987, 4, 10, 0);
    enterSkyWindow(rig.ctx);
    keys("T1\r0\r");
    EXPECT_EQ(rig.text(3, 73, 8), "   1d 0 ");
    // The Sun's pixel is noted before the first step and after each one, since windowX and windowY
    // hold only its latest place.
    std::vector<SkyRig::Pixel> trail{at(rig.view.sky.windowX[0], rig.view.sky.windowY[0])};
    for (int step = 0; step < 2; ++step) {
        keys("F");
        trail.push_back(at(rig.view.sky.windowX[0], rig.view.sky.windowY[0]));
    }
    EXPECT_EQ(rig.observer.day, 12);
    EXPECT_LT(trail[2].x - trail[0].x, -10) << "the Sun moves east, to the left";
    for (const SkyRig::Pixel& p : trail) EXPECT_TRUE(rig.lit(p)) << "the trail stays";
    key(extendedKey(scan::up));
    EXPECT_FALSE(rig.lit(trail[0]));
    EXPECT_FALSE(rig.lit(trail[1]));
}

TEST_F(SkyWindowTest, JupitersMoonsStandOnItsLine) {
    rig.setMoment(1987, 4, 10, 0);
    enterSkyWindow(rig.ctx);
    keys("P5\rIII");  // at zoom 0.125 Jupiter's circle is an eighth of a unit
    const double x = rig.view.sky.windowX[5], y = rig.view.sky.windowY[5];
    int shown = 0;
    for (const GalileanMoon& moon : computeJupiterMoons(rig.engine.instant.julianDayLocalMean(rig.observer.eastLongitude())).moons) {
        const double offset = 100 * moon.skyOffset;
        // At zoom 0.125 the window reaches 12.5 units to each side. Moons nearer than 0.3 to
        // Jupiter could be confused with its circle, and those beyond 12 may be cut off at the
        // edge.
        if (std::fabs(offset) < 0.3 || std::fabs(x + offset) > 12) continue;  // on Jupiter, or clipped
        EXPECT_TRUE(rig.lit(at(x + offset, y))) << "moon at " << offset;
        ++shown;
    }
    // Without this the test would pass even if the loop had skipped every moon.
    EXPECT_GT(shown, 0);
}

TEST_F(SkyWindowTest, FunctionKeysEndTheLoop) {
    enterSkyWindow(rig.ctx);
    rig.pc().armFunctionKeys();
    // The loop must return the key's own number; 0 would mean that it ran on until the queue was
    // empty.
    for (int f : {1, 8, 10}) EXPECT_EQ(key(fKey(f)), f);
}

}  // namespace
}  // namespace orr::test

namespace orr::test {
namespace {

TEST(SkyViewsWithoutADisplayMode, RaiseTheGraphicsErrorAndEndSafely) {
    SkyRig rig("");  // a configuration item that was not 1 to 5: no geometry, no graphics mode
    rig.setMoment(1987, 4, 10, 0);
    enterSkyWindow(rig.ctx);
    rig.type("OIPM3\r");
    rig.press(extendedKey(scan::up));
    rig.runLoop([&] { return skyWindowKeyLoop(rig.ctx); });
    // enterStarMap runs outside runLoop, so a quit for lack of keys would escape and fail the
    // test. The queued Return and idle polls give it input to finish with.
    rig.type("\r");
    rig.idle(5000);
    enterStarMap(rig.ctx);
    ASSERT_FALSE(rig.errors.empty());
    EXPECT_EQ(rig.errors.front(), errnum::illegalFunctionCall);
}

}  // namespace
}  // namespace orr::test
