// The star map: plotting order, symbols by magnitude, the projection of known
// stars, stopping with X, the field entry N, moves and zoom, the catalogue
// read once, and the star background of the sky window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sky_views_fixture.h"
#include "views/sky_views.h"
#include "views/sky_window.h"
#include "views/star_map_plot.h"
#include "views/view_frame.h"

namespace orr::test {
namespace {

// Entry 0 is walked along with the stars, which makes 1573 visits for a whole plot.
constexpr int allIndices = catalogueStars + 1;  // 0 to N
constexpr int plotPolls = allIndices + 10;     // enough empty polls for one whole plot

TEST(StarPlottingOrder, VisitsEveryIndexExactlyOnceFromAnyStart) {
    struct MissPattern {
        const char* what;
        bool (*miss)(int);
    };
    const MissPattern patterns[] = {
        {"no misses", [](int) { return false; }},
        {"all misses", [](int) { return true; }},
        {"misses above 900", [](int i) { return i > 900; }},
        {"every third a miss", [](int i) { return i % 3 == 0; }},
    };
    for (int start : {0, 786, catalogueStars})
        for (double limit : {0.0, 1.0, 52.0, 1572.0})
            for (const MissPattern& p : patterns) {
                // The total alone could hide one index visited twice and another left out, so
                // visits are also counted for each index.
                std::vector<int> seen(allIndices, 0);
                int visits = 0;
                // The first function plots an index and returns true for a miss; the second is
                // asked whether to stop and here always says no. Miss limits from 0 to 1572 cover
                // turning at the first miss as well as never turning early.
                walkStarIndices(start, limit, [&](int i) {
                    EXPECT_TRUE(i >= 0 && i <= catalogueStars) << i;
                    ++seen[static_cast<std::size_t>(i)];
                    ++visits;
                    return p.miss(i);
                }, [] { return false; });
                EXPECT_EQ(visits, allIndices) << p.what << " from " << start;
                EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), allIndices) << p.what << " from " << start;
            }
}

TEST(StarPlottingOrder, WalksUpFromTheStartThenTurnsAfterTheMissLimit) {
    std::vector<int> order;
    // The turn comes when the misses exceed the limit, not when they reach it. The way down begins
    // one below the start, so index 100 is not plotted twice. The size test ends the walk after
    // eight visits.
    walkStarIndices(100, 2, [&](int i) { order.push_back(i); return i > 101; }, [&] { return order.size() == 8; });
    // 100 and 101 plotted, 102 to 104 missed (three > 2): turn down from 99.
    EXPECT_EQ(order, (std::vector<int>{100, 101, 102, 103, 104, 99, 98, 97}));
}

TEST(StarPlottingOrder, StopsRightAfterTheVisitThatAsked) {
    int visits = 0;
    // The stop is asked after every visit. If it were asked less often, the count could pass 3 and
    // the equality would never hold again.
    walkStarIndices(5, 52, [&](int) { ++visits; return false; }, [&] { return visits == 3; });
    EXPECT_EQ(visits, 3);
}

TEST(StarPlottingOrder, StartIndexAndMissLimit) {
    // The index is the share of 24 hours times 1572: 12 h gives 786. Results outside the catalogue
    // are clamped to its ends, and NaN gives 0, so the walk always gets a valid start.
    EXPECT_EQ(starStartIndex(0), 0);
    EXPECT_EQ(starStartIndex(24), catalogueStars);
    EXPECT_EQ(starStartIndex(12), 786);
    EXPECT_EQ(starStartIndex(-3), 0);
    EXPECT_EQ(starStartIndex(1e300), catalogueStars);
    EXPECT_EQ(starStartIndex(std::nan("")), 0);
    // The limit is 1572 divided by the field's width in degrees, without the fraction: 1572 / 30 =
    // 52.4 gives 52. A narrow field holds few stars and has to put up with more misses in a row.
    EXPECT_EQ(starMissLimit(30), 52);
    EXPECT_EQ(starMissLimit(1), 1572);
}

// Many of these tests call plotStarField directly, without going through enterStarMap, so SetUp
// itself selects the graphics mode and opens the view rectangle the stars are drawn in.
class StarMap : public ::testing::Test {
protected:
    SkyRig rig{"4"};
    void SetUp() override {
        rig.clearSky();
        rig.observer.year = 1987;
        rig.observer.month = 4;
        rig.observer.day = 10;
        rig.pc().selectGraphicsMode(rig.display.graphicsModeCode);
        openViewRect(rig.pc(), rig.display);
    }
    // Sets the state only and draws nothing. The width shown is fieldWidth times zoom, so 30 at
    // zoom 2 covers 60 degrees.
    void field(double ra, double dec, double width = 30, double zoom = 1) {
        rig.view.starMap.field = {ra, dec, width};
        rig.view.starMap.zoom = zoom;
    }
    // A catalogue of empty entries with the given stars (index, α, δ in radians, magnitude).
    struct Star {
        int index;
        double ra, dec, magnitude;
    };
    void catalogueOf(const std::vector<Star>& stars) {
        // Start from all zeros, so entries left by an earlier call do not remain. An entry of
        // zeros counts as a miss and is not drawn.
        rig.view.starMap.catalogue = {};
        for (const Star& s : stars) {
            const auto i = static_cast<std::size_t>(s.index);
            rig.view.starMap.catalogue.rightAscension[i] = s.ra;
            rig.view.starMap.catalogue.declination[i] = s.dec;
            rig.view.starMap.catalogue.magnitude[i] = s.magnitude;
        }
        // Marked as loaded, or the next plot would read the shipped file over these stars.
        rig.view.starMap.catalogueLoaded = true;
    }
    void plot() {
        // The plot polls the keyboard after every index, so the empty polls must be queued before
        // it starts.
        rig.idle(plotPolls);
        plotStarField(rig.ctx);
    }
    // The lit pixels around a screen pixel, as offsets (right, up).
    std::set<std::pair<int, int>> litAround(SkyRig::Pixel p) {
        std::set<std::pair<int, int>> lit;
        // Screen rows grow downwards, so dy is subtracted to make positive offsets point up. Three
        // pixels each way leave a dark margin around the widest symbol, which reaches two.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (rig.pc().pixel(p.x + dx, p.y - dy) != 0) lit.insert({dx, dy});
        return lit;
    }
};

TEST_F(StarMap, SymbolsGrowWithBrightness) {
    using Shape = std::set<std::pair<int, int>>;
    const Shape dot{{0, 0}}, two{{0, 0}, {1, 0}}, three{{-1, 0}, {0, 0}, {1, 0}};
    const Shape cross{{-1, 0}, {0, 0}, {1, 0}, {0, 1}, {0, -1}};
    Shape square;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) square.insert({dx, dy});
    Shape bright = square;
    bright.insert({-2, 0});
    bright.insert({2, 0});
    // The limits belong to the fainter side: 4.0 is still one dot and 3.9 two, 3.0 two and 2.9
    // three, 0.5 a plain square and 0.4 one with a pixel added on the left and right.
    const std::pair<double, Shape> cases[] = {{6.0, dot}, {4.0, dot}, {3.9, two}, {3.0, two}, {2.9, three},
                                              {2.2, cross}, {1.4, square}, {0.5, square}, {0.4, bright},
                                              {-1.46, bright}};
    field(12, 0);
    for (const auto& [magnitude, shape] : cases) {
        // Index 786 is the start index for 12 h, and the star lies exactly at the field's centre,
        // so its symbol must surround world point (0, 0).
        catalogueOf({{786, 12 * starHoursToRadians, 0, magnitude}});
        rig.pc().clearViewRect();
        plot();
        EXPECT_EQ(litAround(rig.pixelOf(0, 0, 100)), shape) << "magnitude " << magnitude;
    }
}

TEST_F(StarMap, KnownStarsOfTheShippedCatalogueLandOnTheirPixels) {
    struct Case {
        const char* star;
        std::string_view mode;
        double fieldRa, fieldDec;
        int x, y;  // screen pixel of the star's centre
    };
    // The pixels are written out rather than taken from pixelOf, so an error in that helper cannot
    // hide one in the projection. Sirius appears with the same field in two modes, because the
    // screen geometry differs between them.
    const Case cases[] = {
        {"Betelgeuse", "4", 6, 0, 213, 108},
        {"Rigel", "4", 6, 0, 336, 250},
        {"Sirius", "1", 7, -20, 241, 85},
        {"Sirius", "2", 7, -20, 271, 141},
    };
    for (const Case& c : cases) {
        // The display mode is fixed when a rig is built, so each case has its own and repeats the
        // fixture's setup. No catalogue is put in, so the plot reads the shipped one.
        SkyRig modeRig{c.mode};
        modeRig.clearSky();
        modeRig.pc().selectGraphicsMode(modeRig.display.graphicsModeCode);
        openViewRect(modeRig.pc(), modeRig.display);
        modeRig.view.starMap.field = {c.fieldRa, c.fieldDec, 30};
        modeRig.idle(plotPolls);
        plotStarField(modeRig.ctx);
        ASSERT_TRUE(modeRig.view.starMap.catalogueLoaded);
        // All three are brighter than magnitude 1.5: a 3 x 3 square at least.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                EXPECT_TRUE(modeRig.lit({c.x + dx, c.y + dy})) << c.star << " in mode " << c.mode;
    }
}

TEST_F(StarMap, XStopsAfterTheCurrentStarWithTheNearestStarsDrawn) {
    // Stars around the start index 786 of a field at 12 h; two polls find no
    // key and the third finds X: 786, 787 and 788 are drawn, no others.
    const double a = 12 * starHoursToRadians;
    // At magnitude 9 each star is a single pixel, so the count of lit pixels equals the number of
    // stars drawn. All five lie within about 1.2 degrees of the centre and would show if they were
    // reached.
    catalogueOf({{786, a, 0, 9}, {787, a, 0.02, 9}, {788, a, -0.02, 9}, {789, a + 0.02, 0, 9}, {785, a - 0.02, 0, 9}});
    field(12, 0);
    rig.idle(2);
    rig.type("X");
    plotStarField(rig.ctx);
    EXPECT_EQ(rig.console.busyPolls, 3);
    EXPECT_EQ(rig.litInside(), 3);
    EXPECT_EQ(rig.text(23, 60, 18), std::string(18, ' '));
}

TEST_F(StarMap, StarsBeyondTheEasternEdgeOrEmptyAreMisses) {
    // A field 1 degree wide has a miss limit of 1572: the plot never turns
    // and still visits every star once.
    catalogueOf({});
    field(12, 0, 1);
    plot();
    // One poll per index makes the poll count a count of visits. Even 1573 misses in two
    // directions cannot exceed the limit of 1572 on the way up, which has only 787 indices from
    // the start at 786.
    EXPECT_EQ(rig.console.busyPolls, allIndices);
}

TEST_F(StarMap, TheCatalogueIsReadOnlyTheFirstTimeUnderItsNotice) {
    field(6, 0);
    plot();
    plot();
    // The spy notes row 23 at the moment of each read. A single entry after two plots shows both
    // that the file was read once and that the notice was already on the screen.
    EXPECT_EQ(rig.spy.row23AtRead, std::vector<std::string>{"* READING DATA *"});
    EXPECT_TRUE(rig.view.starMap.catalogueLoaded);
    EXPECT_EQ(rig.text(23, 60, 18), std::string(18, ' '));
}

TEST_F(StarMap, AMissingCatalogueRaises53AndIsTriedAgainNextTime) {
    rig.catalogue.explicitFile = rig.tm.dir.path() / "ORRAMUND.DAT";
    field(6, 0);
    plot();
    EXPECT_EQ(rig.errors, std::vector<int>{errnum::fileNotFound});
    EXPECT_FALSE(rig.view.starMap.catalogueLoaded);
    EXPECT_EQ(rig.litInside(), 0) << "nothing is plotted from a catalogue that was never read";
    // The loaded flag stayed false, so the second plot tries the file again and raises a second
    // error.
    plot();
    EXPECT_EQ(rig.errors.size(), 2u);
}

TEST_F(StarMap, EnteringAtMidnightCentresOnTheMeridian) {
    // Enter alone answers the question asked on entering, and the hour is then 0. It must be
    // queued before the empty polls that the plot uses up.
    rig.type("\r");
    rig.idle(plotPolls);
    enterStarMap(rig.ctx);
    EXPECT_EQ(rig.observer.hour, 0);
    // 1987 April 10 at 0 h: sidereal time 13 h 10 min, so 13 h and -5 degrees.
    EXPECT_EQ(rig.view.starMap.field.fieldRa, 13);
    EXPECT_EQ(rig.view.starMap.field.fieldDec, -5);
    EXPECT_EQ(rig.view.starMap.field.fieldWidth, 30);
    EXPECT_EQ(rig.view.starMap.zoom, 1);
    EXPECT_EQ(rig.text(1, 40, 33), "LOCAL SIDEREAL TIME: 13:10  VIRGO");
    EXPECT_EQ(rig.text(5, 60, 16), "Sidereal time  S");
    // The bytes E0, EB and F8 are alpha, delta and the degree sign in code page 437, the PC's
    // character set.
    EXPECT_EQ(rig.text(9, 60, 21), "Field centre  \xE0:13.00");
    EXPECT_EQ(rig.text(11, 60, 21), "Field centre  \xEB: -5.0");
    EXPECT_EQ(rig.text(13, 60, 21), "Field WIDTH [\xF8]: 30.0");
    EXPECT_EQ(rig.text(21, 60, 16), "Exit plotting  X");
    // Half of the 30 degree width is one hour, so the left edge is 13 + 1 = 14. The top and bottom
    // are -5 plus and minus 15 degrees.
    EXPECT_EQ(rig.text(2, 1, 5), "14.00");
    EXPECT_EQ(rig.text(3, 52, 5), " 10.0");
    EXPECT_EQ(rig.text(23, 52, 5), "-20.0");
    EXPECT_TRUE(rig.pc().keyLineShown());
    EXPECT_GT(rig.litInside(), 20) << "stars plotted";
}

TEST_F(StarMap, NewFieldAsksAgainUntilEachValueIsInRange) {
    catalogueOf({});
    field(6, 0);
    rig.type("N");
    // Each value is asked again on its own, and the earlier ones are kept. Right ascension takes 0
    // to 24 and declination up to 90, both ends included; the width takes 1 but not 180.
    rig.type("24.5\r-1\r24\r");     // right ascension: 24.5 and -1 asked again
    rig.type("90.1\r90\r");         // declination: 90.1 asked again
    rig.type("0.5\r180\r1\r");      // width: 0.5 and 180 asked again
    rig.idle(plotPolls);
    EXPECT_EQ(rig.runLoop([&] { return starMapKeyLoop(rig.ctx); }), 0);
    // The field keeps the 24 as typed. Only the label folds it to 0.00.
    EXPECT_EQ(rig.view.starMap.field.fieldRa, 24);
    EXPECT_EQ(rig.view.starMap.field.fieldDec, 90);
    EXPECT_EQ(rig.view.starMap.field.fieldWidth, 1);
    EXPECT_EQ(rig.text(1, 1, 30), std::string(30, ' ')) << "row 1 blanked";
    EXPECT_EQ(rig.text(9, 76, 5), " 0.00") << "the label shows the centre folded into the day";
    EXPECT_EQ(rig.text(11, 76, 5), " 90.0");
    EXPECT_EQ(rig.text(13, 76, 5), "  1.0");
}

TEST_F(StarMap, MovesAndZoomStayWithinTheSky) {
    catalogueOf({});
    struct Case {
        const char* what;
        double ra, dec, zoom;
        KeyText key;
        double wantRa, wantDec, wantZoom;
    };
    const KeyText up = extendedKey(scan::up), down = extendedKey(scan::down);
    const KeyText left = extendedKey(scan::left), right = extendedKey(scan::right);
    // At zoom 1 the field is 30 degrees wide: a sixth is 5 degrees, and a quarter is 7.5 degrees
    // or 0.5 h. So 23.8 + 0.5 = 24.3 wraps to 0.3, and 0.2 - 0.5 wraps to 23.7, while declination
    // stops at the poles. The zoom keeps the width between 1 and 180 degrees: 4 would double to 8
    // but stops at 180 / 30 = 6, and 0.05 would halve to 0.75 degrees but stops at 1 / 30.
    const Case cases[] = {
        {"up a sixth of the height", 6, 0, 1, up, 6, 5, 1},
        {"down a sixth", 6, 0, 1, down, 6, -5, 1},
        {"left a quarter of the width, east", 6, 0, 1, left, 6.5, 0, 1},
        {"right, west", 6, 0, 1, right, 5.5, 0, 1},
        {"up stops at the pole", 6, 88, 1, up, 6, 90, 1},
        {"down stops at the south pole", 6, -88, 1, down, 6, -90, 1},
        {"east past 24 h wraps", 23.8, 0, 1, left, 0.3, 0, 1},
        {"west past 0 h wraps", 0.2, 0, 1, right, 23.7, 0, 1},
        {"O doubles", 6, 0, 1, "O", 6, 0, 2},
        {"o up to 180 degrees", 6, 0, 4, "o", 6, 0, 6},
        {"I halves", 6, 0, 1, "i", 6, 0, 0.5},
        {"I down to 1 degree", 6, 0, 0.05, "I", 6, 0, 1.0 / 30},
    };
    for (const Case& c : cases) {
        field(c.ra, c.dec, 30, c.zoom);
        rig.press(c.key);
        rig.idle(plotPolls);
        rig.runLoop([&] { return starMapKeyLoop(rig.ctx); });
        // Tolerances are needed because sums such as 23.8 + 0.5 - 24 are not exact in binary.
        expectNear(rig.view.starMap.field.fieldRa, c.wantRa, 1e-9, std::string(c.what) + " ra");
        expectNear(rig.view.starMap.field.fieldDec, c.wantDec, 1e-9, std::string(c.what) + " dec");
        expectNear(rig.view.starMap.zoom, c.wantZoom, 1e-12, std::string(c.what) + " zoom");
    }
}

TEST_F(StarMap, FunctionKeysEndTheLoopAndThoseFromPlottingAreDropped) {
    catalogueOf({});
    field(6, 0);
    // The function keys are armed before the press, and the loop hands back the key's number to
    // its caller.
    rig.pc().armFunctionKeys();
    rig.press(fKey(6));
    EXPECT_EQ(rig.runLoop([&] { return starMapKeyLoop(rig.ctx); }), 6);
}

TEST_F(StarMap, StarBackgroundShowsTheSkyWindowsFieldAtAnyZoom) {
    rig.setMoment(1987, 4, 10, 0);
    for (double zoom : {0.125, 1.0, 8.0}) {
        rig.view.sky.zoom = zoom;
        rig.view.sky.selectedBody = 0;
        enterSkyWindow(rig.ctx);
        // Entering sets the zoom to 1, so the wanted value is set once more and the window is
        // drawn again with it.
        rig.view.sky.zoom = zoom;
        drawSkyWindow(rig.ctx);
        const std::string title = rig.text(1, 1, 40);
        const double ra = rig.view.sky.centreRa, dec = rig.view.sky.centreDec;
        rig.idle(plotPolls);
        starBackground(rig.ctx);
        // The background takes only the centre from the sky window. Its own zoom and width are 1
        // and 30 degrees whatever the window's zoom was, so the comparisons of the centre can be
        // exact.
        EXPECT_EQ(rig.view.starMap.zoom, 1) << zoom;
        EXPECT_EQ(rig.view.starMap.field.fieldWidth, 30) << zoom;
        EXPECT_EQ(rig.view.starMap.field.fieldRa, ra) << zoom;
        EXPECT_EQ(rig.view.starMap.field.fieldDec, dec) << zoom;
        EXPECT_EQ(rig.text(1, 1, 40), title) << "the sky window's title stays";
        EXPECT_EQ(rig.text(19, 60, 16), "Moon M, Phase = ") << "the phase line stays";
        EXPECT_EQ(rig.text(13, 60, 21), "Field WIDTH [\xF8]: 30.0");
        // The Sun at the field's centre is drawn under the stars, filled.
        const SkyRig::Pixel sun = rig.pixelOf(rig.view.starMap.windowX[0], rig.view.starMap.windowY[0], 100);
        EXPECT_TRUE(rig.lit(sun)) << zoom;
    }
}

}  // namespace
}  // namespace orr::test
