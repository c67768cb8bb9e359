// Geocentric data page 2: α[h:m], constellation, δ[°,'], rise, transit, set.
#include "pages/geocentric_page2.h"

#include <string>

#include "pages/geocentric_rows.h"
#include "pages/header_box.h"
#include "engine/rise_flag_text.h"
#include "screenkit/number_template.h"

namespace orr {
namespace {
// Draws the Sun, the planets and the Moon through one row routine, since all three kinds of record
// can be passed as a SkyPlace. The shared page opening runs first because it clears the screen.
// Within a row the order of printing matters too: the constellation continues from the cursor, and
// the dashes for missing times go over times already printed.
constexpr std::string_view title = "  G E O C E N T R I C    D A T A    2  ";
constexpr std::string_view columnHeader =
    "BODY       \xE0[h:m]  Constellation  \xEB[\xF8,']       Rise     Transit      Set";
constexpr int headerRow = 8, headerColumn = 3;

constexpr int nameColumn = 3;
constexpr std::string_view sunName = "SUN        ";
constexpr int raColumn = 14;
constexpr std::string_view raTemplate = "##:##    ";  // the constellation follows directly
constexpr int decColumn = 36;
constexpr std::string_view smallSouthPrefix = " -";
// With its two-character prefix this makes 12 characters, the same as decTemplate, so both forms
// fill columns 36 to 47 and end just before the times.
constexpr std::string_view smallSouthTemplate = "#\xF8##      ";
constexpr std::string_view decTemplate = "###\xF8##      ";
constexpr int timesColumn = 48;
constexpr std::string_view timesTemplate = "##:##      ##:##      ##:##";
constexpr int flagColumn = 79;
constexpr std::string_view noTime = "-----";
constexpr int riseColumn = 48, setColumn = 70;

constexpr int legendRow = 23, legendColumn = 15;
constexpr std::string_view legend = "NR = Not Rising             NS = Not Setting";

// The declination in degrees and minutes. A whole-degree part of 0 carries no
// sign of its own, so a small southern declination writes the minus itself.
std::string declinationText(const SkyPlace& p) {
    // With a declination of -0.5, decDegree 0 and decMinute 30, the result is " -0°30" and
    // trailing blanks. The literal 0.0 keeps a negative zero, which also compares equal to 0, out
    // of the template.
    if (p.decDegree == 0 && p.declination < 0)
        return std::string(smallSouthPrefix) + formatTemplate(smallSouthTemplate, {0.0, p.decMinute});
    return formatTemplate(decTemplate, {p.decDegree, p.decMinute});
}

void drawRow(Machine& pc, int row, std::string_view name, const SkyPlace& p) {
    pc.printAt(row, nameColumn, name);
    pc.printAt(row, raColumn, formatTemplate(raTemplate, {p.raHour, p.raMinute}));
    // This must directly follow the right ascension, whose nine characters from column 14 leave
    // the cursor at 23. The name has 13 columns; the declination at column 36 overwrites the rest
    // of a longer one.
    pc.print(p.constellation);
    pc.printAt(row, decColumn, declinationText(p));
    pc.printAt(row, timesColumn,
               formatTemplate(timesTemplate, {p.riseHour, p.riseMinute, p.transitHour, p.transitMinute,
                                              p.setHour, p.setMinute}));
    pc.printAt(row, flagColumn, riseFlagText(p.riseFlag));
    // The five dashes exactly cover a ##:## field. Rise at column 48 and set at 70 are replaced,
    // while the transit time at columns 59 to 63 stays.
    if (p.riseFlag != RiseFlag::risesAndSets) {
        pc.printAt(row, riseColumn, noTime);
        pc.printAt(row, setColumn, noTime);
    }
}

}  // namespace

void drawGeocentricPage2(Machine& pc, const BodyTable& bodies, const ObserverSettings& observer) {
    openDataPage(pc, observer, title);
    drawTheoryMark(pc, bodies);
    pc.printAt(headerRow, headerColumn, columnHeader);
    drawRow(pc, geocentric::sunRow, sunName, bodies.sun);
    for (int n : geocentric::planetRows) {
        const BodyRow& b = bodies.rows[static_cast<std::size_t>(n)];
        drawRow(pc, geocentric::rowOfBody(n), b.name, b);
    }
    drawRow(pc, geocentric::moonRow, bodies.moon.name, bodies.moon);
    pc.printAt(legendRow, legendColumn, legend);
}

}  // namespace orr
