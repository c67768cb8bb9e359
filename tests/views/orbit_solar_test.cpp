// The solar-system view: its texts cell by cell, the zoom and its legends, the
// Sun, the equinox line, planet markers where the elements put them, filled
// or open, the comet's dotted orbit, and redraws that wipe the trails.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/angles.h"
#include "orbit_rig.h"
#include "screenkit/function_keys.h"
#include "views/jupiter_view.h"
#include "views/solar_view.h"
#include "views/time_stepping.h"

namespace orr::test::orbit {
namespace {


using Screen = std::array<std::string, 24>;  // rows 1 to 24

// Row and column count from 1. The text replaces as many cells as it has characters, so the row
// keeps its 80 columns only if the text ends by column 80: 8 characters at column 73 just fit.
void put(Screen& s, int row, int column, std::string_view text) {
    s[static_cast<std::size_t>(row - 1)].replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

// The whole text of rows 1 to 24 after a full draw with planet plot.
Screen solarScreen(std::string_view radiusText, std::array<std::string_view, 6> legend,
                   std::string_view date, std::string_view interval, std::string_view halleyLine) {
    Screen s;
    // Cells that no text below covers are expected blank, so leftovers on the screen fail the
    // comparison.
    s.fill(std::string(80, ' '));
    put(s, 1, 1, std::string("SOLAR SYSTEM         radius =") + std::string(radiusText) + " A.U.   ");
    put(s, 1, 54, std::string("DATE:   ") + std::string(date));
    put(s, 3, 54, "Time interval T:      ");
    // Goes after the label, whose trailing blanks reach column 75 and would otherwise cover the
    // first three cells of the interval.
    put(s, 3, 73, interval);
    const std::array<std::string_view, 6> keys = {"Forward       F ", "Reverse       R ", "Continue      C      ",
                                                  "Stop          any key", "Zoom out      O      ",
                                                  "Zoom in       I"};
    // The six key lines stand on every other row, 5 to 15; the legend then fills rows 17 to 22
    // without gaps.
    for (std::size_t k = 0; k < keys.size(); ++k) put(s, 5 + 2 * static_cast<int>(k), 60, keys[k]);
    for (std::size_t k = 0; k < legend.size(); ++k) put(s, 17 + static_cast<int>(k), 60, legend[k]);
    put(s, 23, 60, halleyLine);
    return s;
}

// Compares all 80 columns of each row; anything below row 24 is left out.
void expectScreen(OrbitRig& rig, const Screen& want) {
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(rig.text(row, 1, 80), want[static_cast<std::size_t>(row - 1)]) << "row " << row;
}

// As wide as a legend line, for the rows where a shorter legend has to wipe a longer one.
constexpr std::string_view blank16 = "                ";
// Expected at radius 2.
constexpr std::array<std::string_view, 6> innerLegend = {"Planets: Mercury", "         Venus  ", "         Earth  ",
                                                         "         Mars   ", blank16, blank16};
// Expected at radius 10, the one legend that fills all six rows.
constexpr std::array<std::string_view, 6> middleLegend = {"Planets: Mercury", "         Venus  ",
                                                          "         Earth  ", "         Mars   ",
                                                          "         Jupiter", "         Saturn "};
// Expected from radius 50 upwards, where the inner planets are no longer listed.
constexpr std::array<std::string_view, 6> outerLegend = {"Planets: Jupiter", "         Saturn ",
                                                         "         Uranus ", "         Neptune",
                                                         "         Pluto  ", blank16};

TEST(SolarViewTest, EnteringDrawsEveryTextAtItsPlace) {
    OrbitRig rig;
    // The radius, interval, picture kind and screen text are all set to something else first, so
    // that the checks below show that entry resets each of them.
    rig.view.orbit.radius = 50;
    rig.view.interval = {3, 4, 3 + 4 / 24.0};
    rig.view.orbit.picture = OrbitPicture::jupiterMoons;
    rig.pc().printAt(2, 1, "left over from an earlier screen");
    enterSolarView(rig.ctx);
    expectScreen(rig, solarScreen(" 2 ", innerLegend, "1987  4 10  0.00", "   0d 0 ", "Show  Halley: H"));
    EXPECT_EQ(rig.view.orbit.radius, 2);
    EXPECT_EQ(rig.view.orbit.picture, OrbitPicture::solarSystem);
    EXPECT_EQ(rig.view.interval.stepTotalDays, 0);
    EXPECT_EQ(rig.pc().displayMode(), 1);
    EXPECT_TRUE(rig.pc().keyLineShown());
    EXPECT_EQ(rig.pc().beepCount(), 1);
}

TEST(SolarViewTest, ZoomOutGrowsTheRadiusAndPicksThePlanetLegend) {
    struct Case {
        std::string keys;
        double radius;
        std::string_view radiusText;
        std::array<std::string_view, 6> legend;
    };
    const Case cases[] = {
        {"", 2, " 2 ", innerLegend},        {"o", 10, " 10 ", middleLegend},
        {"oo", 50, " 50 ", outerLegend},    {"OOO", 250, " 250 ", outerLegend},
        {"oooo", 1250, " 1250 ", outerLegend}, {"ooi", 10, " 10 ", middleLegend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + c.keys);
        OrbitRig rig;
        enterSolarView(rig.ctx);
        EXPECT_EQ(rig.runKeys(c.keys), 10);
        EXPECT_EQ(rig.view.orbit.radius, c.radius);
        expectScreen(rig, solarScreen(c.radiusText, c.legend, "1987  4 10  0.00", "   0d 0 ", "Show  Halley: H"));
        // One beep for the entry and one for each zoom that redraws, so "ooi" gives 4.
        EXPECT_EQ(rig.pc().beepCount(), 1 + static_cast<int>(c.keys.size()));
    }
}

TEST(SolarViewTest, ZoomInStopsAtTwoWithoutRedrawing) {
    OrbitRig rig;
    enterSolarView(rig.ctx);
    // Text the view does not draw itself: clearing and drawing the same picture again would lose
    // it.
    rig.pc().printAt(24, 1, "marker");
    auto before = rig.picture();
    rig.runKeys("iI");
    EXPECT_EQ(rig.view.orbit.radius, 2);
    EXPECT_EQ(rig.picture(), before);
    EXPECT_EQ(rig.text(24, 1, 6), "marker");
    // Only the entry beeped; a zoom refused at the lower limit is silent.
    EXPECT_EQ(rig.pc().beepCount(), 1);
}

TEST(SolarViewTest, SunIsAFilledDiscWithTheEquinoxLineToTheRight) {
    OrbitRig rig("4");
    enterSolarView(rig.ctx);
    const double r = 2;
    // Sampled a little above y = 0, so that the equinox line cannot light these points in place of
    // the Sun's fill.
    for (double x : {-2.5, -1.0, 1.0}) EXPECT_TRUE(rig.litAt(x, 1.2, r)) << "inside the Sun at x " << x;
    // At radius 2 the window reaches 200 units, so 99 * r stops just short of its right edge.
    for (double x = 0; x <= 99 * r; x += 7) EXPECT_TRUE(rig.litAt(x, 0, r)) << "equinox line at x " << x;
    EXPECT_FALSE(rig.litAt(-8, 0, r)) << "nothing left of the Sun on its row";
    EXPECT_FALSE(rig.litAt(0, 8, r)) << "nothing above the Sun";
}

// Every inner planet's marker stands at its heliocentric longitude and radius
// vector; the Earth's comes from the Sun's place, 180 degrees away.
TEST(SolarViewTest, MarkersStandWhereTheElementsPutTheInnerPlanets) {
    OrbitRig rig("4");
    enterSolarView(rig.ctx);
    const BodyTable& b = rig.engine.bodies;
    // The distance from the Sun by the conic equation r = a(1 - e²) / (1 + e cos ν), in AU; the
    // table keeps the true anomaly ν in degrees.
    auto radiusVector = [](const BodyRow& row) {
        double e = row.eccentricity;
        return row.semiMajorAxis * (1 - e * e) / (1 + e * std::cos(row.trueAnomaly * degToRad));
    };
    struct Place {
        const char* what;
        double longitude, distance;
    };
    const Place places[] = {
        {"Mercury", b.rows[1].helioLongitude, radiusVector(b.rows[1])},
        {"Venus", b.rows[2].helioLongitude, radiusVector(b.rows[2])},
        {"Earth", b.sun.trueLongitude + 180, b.sun.distance},
        {"Mars", 88.8618, radiusVector(b.rows[4])},  // the worked example's longitude
    };
    for (const Place& p : places) {
        // One AU is 100 world units. The Earth, at about 1 AU, thus stands about halfway from the
        // Sun to the edge of the ±200 window.
        double x = 100 * p.distance * std::cos(p.longitude * degToRad);
        double y = 100 * p.distance * std::sin(p.longitude * degToRad);
        OrbitRig::Pixel px = rig.pixelOf(x, y, 2);
        EXPECT_TRUE(rig.lit(px)) << p.what << " marker centre";
        // The neighbours on both sides are checked too, since an orbit line through the centre
        // could light that one pixel alone.
        EXPECT_TRUE(rig.lit({px.x - 1, px.y}) && rig.lit({px.x + 1, px.y})) << p.what << " filled disc";
    }
}

TEST(SolarViewTest, MarkersAreFilledAtIntervalZeroAndOpenOtherwise) {
    struct Case {
        std::string intervalKeys;
        bool filled;
    };
    // Days alone and hours alone both make the interval nonzero. The last case sets a day and then
    // goes back to zero, which must fill the markers again.
    const Case cases[] = {{"", true}, {"t1\r0\r", false}, {"t0\r6\r", false}, {"t1\r0\rt0\r0\r", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("keys " + c.intervalKeys);
        OrbitRig rig("4");
        enterSolarView(rig.ctx);
        rig.runKeys(c.intervalKeys);
        // The marker style follows the interval at the time of drawing, so the entry's picture has
        // to be replaced.
        redrawOrbitView(rig.ctx);
        // The orbit circle runs through the marker along the orbit; inside
        // the marker, towards and away from the Sun, only the fill lights pixels.
        const SunRecord& sun = rig.engine.bodies.sun;
        // (ux, uy) is the unit vector from the Sun to the Earth, which lies opposite the Sun's
        // place.
        const double lon = (sun.trueLongitude + 180) * degToRad, ux = std::cos(lon), uy = std::sin(lon);
        const double x = 100 * sun.distance * ux, y = 100 * sun.distance * uy;
        for (double offset : {-2.0, 2.0})
            EXPECT_EQ(rig.litAt(x + offset * ux, y + offset * uy, 2), c.filled) << "inside the marker at " << offset;
        EXPECT_TRUE(rig.litNear(rig.pixelOf(x, y, 2), 4)) << "the marker's outline";
    }
}

// A point at distance r, angle u from the node, on a plane inclined by i
// projects onto the ecliptic at r·sqrt(1 − sin²u·sin²i) from the Sun.
TEST(SolarViewTest, CometDotsLieOnItsOrbitAndStopAtOneAndAHalfRadii) {
    OrbitRig rig;
    const BodyRow& comet = rig.engine.bodies.rows[body::halley];
    const double a = comet.semiMajorAxis, e = comet.eccentricity, i = comet.inclination * degToRad;
    // The expected distance of dot k from the Sun in the ecliptic, in world units. The dots are
    // 0.1 radian of true anomaly apart, and u adds the perihelion argument to count from the node.
    auto projected = [&](int k) {
        double nu = k / 10.0, r = 100 * a * (1 - e * e) / (1 + e * std::cos(nu));
        double u = comet.perihelionArgument * degToRad + nu;
        return r * std::sqrt(1 - std::pow(std::sin(u) * std::sin(i), 2));
    };
    std::vector<PlanePoint> all = cometOrbitDots(comet, 50);
    // Dots 0 to 62 cover 0 to 6.2 radians, just under a full turn of 6.283. The assertion also
    // guards the indexing below, which needs all 63 in order.
    ASSERT_EQ(all.size(), 63u) << "the whole orbit lies within 75 AU";
    for (int k = 0; k < 63; ++k)
        expectNear(std::hypot(all[k].x, all[k].y), projected(k), 1e-9 * a, "dot " + std::to_string(k));

    std::vector<PlanePoint> near = cometOrbitDots(comet, 2);
    EXPECT_GT(near.size(), 0u);
    EXPECT_LT(near.size(), all.size());
    // The limit is 1.5 * 2 = 3 AU, or 300 world units; the small addition allows for rounding.
    for (const PlanePoint& p : near) EXPECT_LE(std::hypot(p.x, p.y), 300 + 1e-9) << "within 1.5·R = 3 AU";
}

TEST(SolarViewTest, CometOrbitAndMarkerAreDrawnOnlyWhenShown) {
    OrbitRig rig("4");
    enterSolarView(rig.ctx);
    rig.runKeys("o");
    // Taken at radius 10, the same zoom as the pictures with the comet, so that only the comet can
    // make a difference.
    auto without = rig.picture();
    rig.runKeys("h");
    EXPECT_EQ(rig.text(23, 60, 15), "Erase Halley: H");
    std::optional<PlanePoint> comet = orbitPosition(rig.engine.bodies.rows[body::halley]);
    // The position is optional, so the test stops here if there is none to look up.
    ASSERT_TRUE(comet.has_value());
    EXPECT_TRUE(rig.lit(rig.pixelOf(comet->x, comet->y, 10))) << "the comet's filled marker";
    int dotsShown = 0;
    for (const PlanePoint& p : cometOrbitDots(rig.engine.bodies.rows[body::halley], 10)) {
        OrbitRig::Pixel px = rig.pixelOf(p.x, p.y, 10);
        // The dots run out to 15 AU at this radius while the window reaches 10 AU, so those
        // outside it are skipped.
        if (px.x < 1 || px.x > 395 || px.y < 35 || px.y > 315) continue;  // clipped
        EXPECT_TRUE(rig.lit(px));
        ++dotsShown;
    }
    // Makes sure the loop did not skip nearly every dot and pass with little checked.
    EXPECT_GT(dotsShown, 10);
    rig.runKeys("H");
    EXPECT_EQ(rig.picture(), without) << "H twice gives the picture without the comet";
    EXPECT_EQ(rig.text(23, 60, 15), "Show  Halley: H");
    // The entry, the zoom and the two presses of H.
    EXPECT_EQ(rig.pc().beepCount(), 4);
}

// A rig that entered the view at the moment another rig has stepped to, with
// the same interval: the picture a redraw must give.
std::vector<std::uint8_t> freshPicture(const OrbitRig& stepped) {
    OrbitRig fresh("4", stepped.observer.year, stepped.observer.month, stepped.observer.day, stepped.observer.hour);
    enterSolarView(fresh.ctx);
    armFunctionKeys(fresh.pc());  // the labelled key line that a step leaves
    // Has to follow the entry, which sets the interval to zero; the redraw then gives the markers
    // the style that goes with it.
    fresh.view.interval = stepped.view.interval;
    redrawOrbitView(fresh.ctx);
    return fresh.picture();
}

TEST(SolarViewTest, StepsLeaveTrailsThatRedrawAndZoomWipe) {
    // F9 stands for a direct call of the redraw; "oi" zooms from 2 to 10 and back, so it ends at
    // the scale it started from.
    for (std::string wipe : {"F9", "oi"}) {
        SCOPED_TRACE("wiped by " + wipe);
        OrbitRig rig("4");
        enterSolarView(rig.ctx);
        // Three steps of 30 days from 10 April make 90 days: 20 left in April, 31 in May, 30 in
        // June and 9 in July.
        rig.runKeys("t30\r0\rfff");
        EXPECT_EQ(rig.text(1, 62, 16), "1987  7  9  0.00");
        auto clean = freshPicture(rig);
        // Without this check, steps that left no trails would let the wipe below pass unnoticed.
        EXPECT_NE(rig.picture(), clean) << "markers of earlier steps stay";
        if (wipe == "F9")
            redrawOrbitView(rig.ctx);
        else
            rig.runKeys(wipe);
        EXPECT_EQ(rig.picture(), clean);
    }
}

// Elements no calculation gives (NaN, infinities, huge or hyperbolic values)
// draw what they can and never reach outside the screen.
TEST(SolarViewTest, WildElementsAndMomentsAreDrawnSafely) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    for (double wild : {nan, inf, -inf, 1e308, -1e308, 5.0}) {
        SCOPED_TRACE(wild);
        OrbitRig rig;
        for (BodyRow& row : rig.engine.bodies.rows) {
            // With e = 5 the axis stays at 1, so the odd case is the shape of the orbit and not
            // its size.
            row.semiMajorAxis = wild == 5.0 ? 1 : wild;
            row.eccentricity = wild;  // 5: hyperbolic, some anomalies unreachable
            row.trueAnomaly = wild;
            row.nodeLongitude = wild;
        }
        // Set before entry so that the first draw includes the comet; "hho" then hides it, shows
        // it again and zooms out with it on.
        rig.view.orbit.showHalley = true;
        enterSolarView(rig.ctx);
        rig.runKeys("hho");
        // The moment turns wild only after the view was drawn with wild elements, so the steps and
        // the Jupiter view below work from both.
        rig.engine.instant = Instant::fromLocalMeanTime(wild, 0);
        rig.view.interval = {1, 0, 1};
        runStepCommand(rig.ctx, StepView::solar, StepCommand::forward, [&] { planetPlot(rig.ctx); });
        enterJupiterView(rig.ctx);
        runStepCommand(rig.ctx, StepView::jupiter, StepCommand::forward, [&] { jupiterStepDraw(rig.ctx); });
        // The main point is to get this far through every draw; the date label shows that the last
        // view still put its heading in place.
        EXPECT_EQ(rig.text(1, 54, 8), "DATE:   ");
    }
}

}  // namespace
}  // namespace orr::test::orbit
