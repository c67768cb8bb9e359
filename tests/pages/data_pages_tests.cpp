// The three data pages drawn from a hand-made table: every column where it
// belongs, the special forms of page 2, the header and the key legend.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pages/geocentric_page1.h"
#include "pages/geocentric_page2.h"
#include "pages/header_box.h"
#include "pages/heliocentric_page.h"
#include "support/test_machine.h"

namespace orr {
namespace {

// Tests that fill a body table by hand, have one of the page functions draw it, and compare the
// character cells with literal text. Each test gets a new machine, table and observer from the
// fixture, so nothing carries over between tests. Values go in through the table's rows, Sun and
// Moon, and come back through text(), which the other reading helpers build on. Rows and columns
// count from 1 on an 80 by 25 screen. Drawing must come before reading, since the helpers see just
// what is on the screen at that moment.
class DataPage : public ::testing::Test {
protected:
    test::TestMachine m;
    BodyTable bodies;
    ObserverSettings observer;

    DataPage() {
        observer.year = 1987;
        observer.month = 4;
        observer.day = 10;
        // Entry 0 is skipped by the loop, and the empty name between VENUS and MARS is the
        // Earth's. Nothing here supplies that name, so the heliocentric test can prove that
        // drawing the page fills in EARTH.
        const char* names[] = {"", "MERCURY", "VENUS", "", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO", "HALLEY"};
        for (int n = 1; n <= 10; ++n) bodies.rows[static_cast<std::size_t>(n)].name = names[n];
        bodies.moon.name = "MOON";
    }
    Machine& pc() { return *m.pc; }
    // Characters are compared as raw bytes, so codes such as \xF8 match the escapes in the
    // expected strings. The caller must keep column + count - 1 within 80.
    std::string text(int row, int column, int count) {
        std::string s;
        for (int c = column; c < column + count; ++c) s += static_cast<char>(pc().cell(row, c).ch);
        return s;
    }
    // The text at (row, column) is `want`, and is as long as it.
    void expectAt(int row, int column, const std::string& want) {
        EXPECT_EQ(text(row, column, static_cast<int>(want.size())), want) << "row " << row << ", column " << column;
    }
    // Blank means 80 space characters. Colours are ignored, and a cell holding code 0 would count
    // as not blank.
    bool rowBlank(int row) { return text(row, 1, 80).find_first_not_of(' ') == std::string::npos; }
    // The 25 rows are joined without line ends, 2000 characters in all, so zero-based row r starts
    // at offset r * 80. The test of non-finite numbers cuts rows out by that rule.
    std::string screen() {
        std::string s;
        for (int r = 1; r <= 25; ++r) s += text(r, 1, 80);
        return s;
    }
};

TEST_F(DataPage, HeliocentricColumnsAndTheEarth) {
    BodyRow& earth = bodies.rows[body::earth];
    earth.meanLongitude = 359.996;  // rounds up to 360.00 in the template
    earth.semiMajorAxis = 1;
    earth.eccentricity = 0.0167;
    earth.perihelionArgument = 102.7;
    BodyRow& halley = bodies.rows[body::halley];
    halley.inclination = 162.23;
    drawHeliocentricPage(pc(), bodies, observer);

    EXPECT_EQ(bodies.rows[body::earth].name, "EARTH");
    expectAt(3, 21, "  H E L I O C E N T R I C   D A T A  ");
    EXPECT_EQ(pc().cell(3, 21).fg, 14);
    EXPECT_EQ(pc().cell(3, 21).bg, 1);
    expectAt(8, 7, " PLANET          L        a        e        i        \xEC        \xEA");
    expectAt(13, 8, "EARTH");
    // The fields follow the heading's order: 0.0167 is rounded to 0.02, and the inclination and
    // node that were never set print as 0.00. Each later field is nine columns wide, so the
    // inclination ends at column 53, which is why Halley's six characters are looked for at column
    // 48.
    expectAt(13, 21, "360.00     1.00     0.02     0.00   102.70     0.00");
    expectAt(20, 8, "HALLEY");
    expectAt(20, 48, "162.23");
    for (int r : {9, 10, 21, 22, 23, 24}) EXPECT_TRUE(rowBlank(r)) << r;
    EXPECT_TRUE(pc().keyLineShown());
    EXPECT_EQ(pc().cell(8, 7).fg, 7);

    // The first drawing changed the table by naming the Earth, so the second starts from different
    // data and must still give the same screen.
    const std::string once = screen();
    drawHeliocentricPage(pc(), bodies, observer);
    EXPECT_EQ(screen(), once) << "drawing twice gives the same page";
}

TEST_F(DataPage, GeocentricPage1Columns) {
    bodies.sun.trueLongitude = 20.5;
    bodies.sun.distance = 1.0023;
    bodies.sun.rightAscension = 1.25;
    bodies.sun.declination = -7.5;
    BodyRow& mars = bodies.rows[body::mars];
    mars.helioLongitude = 100;
    mars.geoLongitude = 60;
    mars.geoDistance = 1.8;
    // Rounds to -180.00, the widest elongation, which must still fit its field.
    mars.elongation = -179.996;
    mars.rightAscension = 3.5;
    mars.declination = 21.25;
    bodies.moon.displayLongitude = 300;
    bodies.moon.phaseElongation = -90;
    bodies.moon.rightAscension = 20;
    bodies.moon.declination = -25;
    drawGeocentricPage1(pc(), bodies, observer);

    expectAt(3, 21, "  G E O C E N T R I C   D A T A    1 ");
    expectAt(8, 6, " BODY            LH       LG       d         EL       \xE0[h]      \xEB[\xF8]");
    const std::string blanks14(14, ' ');
    // The Sun has no heliocentric longitude and no elongation, so those fields must be blank, not
    // 0.00. Counting from column 7, the right ascension starts at 58 and its point falls on 61;
    // the declination starts at 68 and its point falls on 71.
    expectAt(11, 7, "SUN" + std::string(19, ' ') + " 20.50   " + "  1.00" + blanks14 + "  1.25    " + " -7.50");
    expectAt(11, 61, ".");  // the Sun's and the planets' points share columns 61 and 71
    expectAt(11, 71, ".");
    expectAt(16, 7, "MARS         100.00    60.00     1.80   -180.00      3.50     21.25");
    // The Moon stands on row 15, between Venus and Mars, where the Earth would be in the table's
    // order. Its longitude comes from displayLongitude and its elongation from phaseElongation;
    // the LH and distance fields stay blank.
    expectAt(15, 7, "MOON                  300.00             -90.00     20.00    -25.00");
    for (int r : {12, 23, 24}) EXPECT_TRUE(rowBlank(r)) << r;
    expectAt(13, 7, "MERCURY");
    expectAt(22, 7, "HALLEY");
}

// The sign has to come from the decimal declination when the whole degree is 0, because a zero
// degree cannot carry it: -0.34 is 0 degrees 20 minutes and must print as -0.
struct DeclinationCase {
    double declination, degree, minute;
    std::string want;  // columns 36 to 47
};

TEST_F(DataPage, GeocentricPage2DeclinationForms) {
    // The literals are split after \xF8 because a hex escape takes in every hex digit that
    // follows, so \xF820 would be read as one character.
    const DeclinationCase cases[] = {
        {-0.34, 0, 20, " -0\xF8" "20      "},
        {-12.34, -12, 20, "-12\xF8" "20      "},
        {7.09, 7, 5, "  7\xF8 5      "},
        {0.5, 0, 30, "  0\xF8" "30      "},
        {-5.5, -5, 30, " -5\xF8" "30      "},
    };
    // Each case is drawn over the one before on the same screen, so the twelve columns must also
    // be free of older text: after -12 the field for 7 has to show two spaces, not a leftover
    // minus.
    for (const DeclinationCase& c : cases) {
        bodies.sun.declination = c.declination;
        bodies.sun.decDegree = c.degree;
        bodies.sun.decMinute = c.minute;
        drawGeocentricPage2(pc(), bodies, observer);
        EXPECT_EQ(text(11, 36, 12), c.want) << c.declination;
    }
}

TEST_F(DataPage, GeocentricPage2TimesFlagsAndLegend) {
    SkyPlace& sun = bodies.sun;
    sun.raHour = 0;
    sun.raMinute = 0;
    sun.constellation = "PISCES";
    sun.riseHour = 5, sun.riseMinute = 7, sun.transitHour = 12, sun.transitMinute = 0;
    sun.setHour = 19, sun.setMinute = 59;
    sun.riseFlag = RiseFlag::risesAndSets;
    BodyRow& venus = bodies.rows[body::venus];
    venus.raHour = 23;
    venus.raMinute = 59;
    venus.constellation = "SAGITTARIUS";
    venus.transitHour = 11, venus.transitMinute = 30;
    // With neverSets the rise and set times give way to dashes while the transit is still printed;
    // neverRises does the same for the Moon and differs in the flag at columns 79 and 80.
    venus.riseFlag = RiseFlag::neverSets;
    bodies.moon.riseFlag = RiseFlag::neverRises;
    bodies.moon.transitHour = 1, bodies.moon.transitMinute = 2;
    drawGeocentricPage2(pc(), bodies, observer);

    expectAt(3, 21, "  G E O C E N T R I C    D A T A    2  ");
    expectAt(8, 3, "BODY       \xE0[h:m]  Constellation  \xEB[\xF8,']       Rise     Transit      Set");
    expectAt(11, 3, "SUN        ");
    expectAt(11, 14, " 0: 0    PISCES");
    // Hours and minutes are padded with a space, not a zero, so 5 hours 7 minutes reads " 5: 7".
    expectAt(11, 48, " 5: 7      12: 0      19:59");
    expectAt(11, 79, "  ");
    expectAt(14, 14, "23:59    SAGITTARIUS");
    expectAt(14, 48, "-----      11:30      -----");
    expectAt(14, 79, "NS");
    expectAt(15, 3, "MOON");
    expectAt(15, 48, "-----       1: 2      -----");
    expectAt(15, 79, "NR");
    EXPECT_TRUE(rowBlank(12));
    expectAt(23, 15, "NR = Not Rising             NS = Not Setting");
}

TEST_F(DataPage, HeaderBoxAndPlaceLine) {
    observer.hour = 23.5;
    observer.latitude = -33.6;
    observer.longitude = 151.2;
    observer.hemisphereSign = -1;
    drawHeader(pc(), observer);
    drawPlaceLine(pc(), observer);
    EXPECT_EQ(text(1, 3, 74), frameLine + "       ORRAMUND  1.1      " + frameLine);
    EXPECT_EQ(text(3, 3, 74), blankLine);
    // Hour 23.5 is shown rounded to a whole hour, as 24:00, and the day stays 10.
    EXPECT_EQ(text(5, 3, 74), frameLine + "  1987 *  4 * 10 * 24:00  " + frameLine);
    EXPECT_EQ(pc().cell(5, 3).bg, 1);
    EXPECT_EQ(pc().cell(5, 76).bg, 1);
    // The box is 74 columns wide from column 3, so column 76 is its last blue cell and 77 must be
    // background again.
    EXPECT_EQ(pc().cell(5, 77).bg, 0);
    // Latitude prints with its own sign, -33.6 as -34, while longitude is multiplied by the
    // hemisphere sign: 151.2 x -1 gives -151.
    expectAt(7, 24, "Latitude: -34\xF8    Longitude: -151\xF8");
    EXPECT_EQ(pc().cell(7, 24).bg, 0);
}

}  // namespace
}  // namespace orr

namespace orr {
namespace {

// A row whose numbers are not finite (the theory far outside its years)
// keeps every field inside its width: the other rows are as with finite
// numbers, and in the row itself every label and separator stays in place.
TEST_F(DataPage, NumbersThatAreNotFiniteKeepToTheirFields) {
    using Draw = void (*)(Machine&, BodyTable&, const ObserverSettings&);
    // The lambdas give the three pages one function pointer type, so a single loop can drive them.
    const Draw pages[] = {
        drawHeliocentricPage,
        [](Machine& pc, BodyTable& b, const ObserverSettings& o) { drawGeocentricPage1(pc, b, o); },
        [](Machine& pc, BodyTable& b, const ObserverSettings& o) { drawGeocentricPage2(pc, b, o); }};
    BodyRow& jupiter = bodies.rows[body::jupiter];
    const BodyRow finite = jupiter;
    for (Draw draw : pages) {
        for (double value : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            // Restoring the finite row first makes the "before" screen a clean reference;
            // otherwise it would hold the previous value's output.
            jupiter = finite;
            draw(pc(), bodies, observer);
            const std::string before = screen();
            for (double* field : {&jupiter.meanLongitude, &jupiter.eccentricity, &jupiter.inclination,
                                  &jupiter.perihelionArgument, &jupiter.nodeLongitude, &jupiter.semiMajorAxis,
                                  &jupiter.helioLongitude, &jupiter.geoLongitude, &jupiter.geoDistance,
                                  &jupiter.elongation, &jupiter.rightAscension, &jupiter.raHour, &jupiter.raMinute,
                                  &jupiter.declination, &jupiter.decDegree, &jupiter.decMinute, &jupiter.riseTime,
                                  &jupiter.transitTime, &jupiter.setTime, &jupiter.riseHour, &jupiter.riseMinute,
                                  &jupiter.transitHour, &jupiter.transitMinute, &jupiter.setHour, &jupiter.setMinute})
                *field = value;
            draw(pc(), bodies, observer);
            const std::string after = screen();
            int changedRows = 0;
            for (std::size_t row = 0; row < 25; ++row) {
                const std::string was = before.substr(row * 80, 80), is = after.substr(row * 80, 80);
                if (was == is) continue;
                ++changedRows;
                for (std::size_t c = 0; c < 80; ++c) {
                    // Where the finite page showed a digit, space, point or minus, the character
                    // may change. Anything else, such as a letter, colon or degree sign, is a
                    // label or separator and must stay in its column.
                    if (std::string_view("0123456789 .-").find(was[c]) == std::string_view::npos) {
                        EXPECT_EQ(is[c], was[c]) << "row " << row + 1 << " column " << c + 1 << ": " << is;
                    }
                }
            }
            // Exactly one changed row means both that the bad values reached the page and that
            // they did not spill into a neighbouring row.
            EXPECT_EQ(changedRows, 1) << "only Jupiter's row changes";
        }
    }
    jupiter = finite;
}

}  // namespace
}  // namespace orr
