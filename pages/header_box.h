// The header box at the top of the text screens (rows 1 to 5, columns 3 to
// 76, white on blue), the screen titles inside it and the place line.
#pragma once

#include <string>
#include <string_view>

#include "engine/body_table.h"
#include "engine/observer_settings.h"
#include "platform/machine.h"
#include "screenkit/colours.h"

namespace orr {

// 24 double horizontal lines (CP437 CDh) and 74 blanks, the pieces of the box.
inline const std::string frameLine(24, '\xCD');
inline const std::string blankLine(74, ' ');

inline constexpr std::string_view headerDateTemplate = "  #### * ## * ## * ##:00  ";
inline constexpr std::string_view placeLineTemplate = "Latitude: ###\xF8    Longitude: ####\xF8";

// Normal text: white on black.
void setNormalColours(Machine& pc);

// Row 5 of the box: frame, the date and hour of the moment, frame.
void drawHeaderDateRow(Machine& pc, const ObserverSettings& observer);

// The whole box; leaves white on black.
void drawHeader(Machine& pc, const ObserverSettings& observer);

// A title inside the box (yellow on blue), then white on black.
void drawTitle(Machine& pc, int row, int column, std::string_view title);

// "Latitude: ###°    Longitude: ####°" at row 7, column 24 with the latitude
// and the east longitude.
void drawPlaceLine(Machine& pc, const ObserverSettings& observer);

// Row 4 of the box, centred: which theory a precise run used, or that it
// did not reach the date; nothing for the faithful program.
void drawTheoryMark(Machine& pc, const BodyTable& bodies);

// The start of every data page: the text screen cleared, the key legend
// shown, the header box and the page's title at row 3, column 21.
inline constexpr int dataPageTitleRow = 3, dataPageTitleColumn = 21;
void openDataPage(Machine& pc, const ObserverSettings& observer, std::string_view title);

}  // namespace orr
