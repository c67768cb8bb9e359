// The heliocentric data page: L, a, e, i, ω and Ω for bodies 1 to 10.
#include "pages/heliocentric_page.h"

#include <array>

#include "pages/header_box.h"
#include "screenkit/number_template.h"

namespace orr {
namespace {
// Opens a data page, then prints one row per body, with name and elements taken from the same
// table entry. The table is not const because Earth's name is written into it, and that name
// remains there after the page is drawn.
constexpr std::string_view title = "  H E L I O C E N T R I C   D A T A  ";
// CP437 has no small omega, so ECh, its infinity sign, stands in for ω; EAh is Ω.
constexpr std::string_view columnHeader =
    " PLANET          L        a        e        i        \xEC        \xEA";
constexpr std::string_view elementsTemplate = "###.##   ###.##   ###.##   ###.##   ###.##   ###.##";
constexpr int headerRow = 8, headerColumn = 7;
constexpr int nameColumn = 8, valuesColumn = 21;
constexpr int firstBodyRow = 10;  // body n stands on row 10 + n
}  // namespace

void drawHeliocentricPage(Machine& pc, BodyTable& bodies, const ObserverSettings& observer) {
    openDataPage(pc, observer, title);
    drawTheoryMark(pc, bodies);
    pc.printAt(headerRow, headerColumn, columnHeader);
    // Has to come before the loop, which prints the name from the table on row 13.
    bodies.rows[body::earth].name = "EARTH";
    for (int n = body::firstRow; n <= body::lastRow; ++n) {
        const BodyRow& b = bodies.rows[static_cast<std::size_t>(n)];
        const int row = firstBodyRow + n;
        pc.printAt(row, nameColumn, b.name);
        // The order must match the column header: L, a, e, i, ω, Ω. Each field with its gap takes
        // nine columns, so the values start at columns 21, 30, 39, 48, 57 and 66.
        const std::array<double, 6> elements = {b.meanLongitude, b.semiMajorAxis,      b.eccentricity,
                                                b.inclination,   b.perihelionArgument, b.nodeLongitude};
        pc.printAt(row, valuesColumn, formatTemplate(elementsTemplate, elements));
    }
}

}  // namespace orr
