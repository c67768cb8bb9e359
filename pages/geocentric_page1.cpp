// Geocentric data page 1: LH, LG, d, EL, α and δ in decimal form.
#include "pages/geocentric_page1.h"

#include "pages/geocentric_rows.h"
#include "pages/header_box.h"
#include "screenkit/number_template.h"

namespace orr {
namespace {
// Paints a whole text screen from the body table, which it only reads. The shared page opening has
// to come first, because it clears the screen and lays down the header box that the theory mark is
// printed over. After that each body gets one row, and the field widths and blanks in the
// templates keep the columns of the Sun, the planets and the Moon in line.
constexpr std::string_view title = "  G E O C E N T R I C   D A T A    1 ";
// The escapes are CP437 bytes: E0h shows α, EBh δ and F8h the degree sign.
constexpr std::string_view columnHeader =
    " BODY            LH       LG       d         EL       \xE0[h]      \xEB[\xF8]";
constexpr int headerRow = 8, headerColumn = 6;
constexpr int nameColumn = 7;

constexpr std::string_view sunName = "SUN                   ";
constexpr int sunValuesColumn = 29;
// The Sun has no LH or EL. LG starts at column 29 and d at 38, then 14 blanks bring α to columns
// 58-63 and δ to 68-73, ending where the planets' fields end.
constexpr std::string_view sunTemplate = "###.##   ###.##              ###.##    ###.##";

// Planets: LH, LG and d from column 20 (output stops before the fourth field),
// then EL, α and δ from column 47.
constexpr int planetPlaceColumn = 20;
constexpr std::string_view planetPlaceTemplate = "###.##   ###.##   ###.##   ###.##";
constexpr int planetSkyColumn = 47;
constexpr std::string_view planetSkyTemplate = "####.##   ####.##   ####.##";

constexpr int moonValuesColumn = 29;
// The 12 blanks span the d column, so EL starts at column 47 as it does for the planets.
constexpr std::string_view moonTemplate = "###.##            ####.##   ####.##   ####.##";
}  // namespace

void drawGeocentricPage1(Machine& pc, const BodyTable& bodies, const ObserverSettings& observer) {
    openDataPage(pc, observer, title);
    drawTheoryMark(pc, bodies);
    pc.printAt(headerRow, headerColumn, columnHeader);

    const SunRecord& sun = bodies.sun;
    pc.printAt(geocentric::sunRow, nameColumn, sunName);
    pc.printAt(geocentric::sunRow, sunValuesColumn,
               formatTemplate(sunTemplate, {sun.trueLongitude, sun.distance, sun.rightAscension,
                                            sun.declination}));

    for (int n : geocentric::planetRows) {
        const BodyRow& b = bodies.rows[static_cast<std::size_t>(n)];
        // The body number is both table index and row offset: Mars, body 4, lands on row 16, and
        // row 15 is left for the Moon.
        const int row = geocentric::rowOfBody(n);
        pc.printAt(row, nameColumn, b.name);
        pc.printAt(row, planetPlaceColumn,
                   formatTemplate(planetPlaceTemplate, {b.helioLongitude, b.geoLongitude, b.geoDistance}));
        pc.printAt(row, planetSkyColumn,
                   formatTemplate(planetSkyTemplate, {b.elongation, b.rightAscension, b.declination}));
    }

    const MoonRecord& moon = bodies.moon;
    pc.printAt(geocentric::moonRow, nameColumn, moon.name);
    pc.printAt(geocentric::moonRow, moonValuesColumn,
               formatTemplate(moonTemplate, {moon.displayLongitude, moon.phaseElongation,
                                             moon.rightAscension, moon.declination}));
}

}  // namespace orr
