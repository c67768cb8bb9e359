// Local sidereal time on screen: the star map's top line with the hour entry,
// the field centre on the meridian, and the coordinate labels around a sky
// picture (right ascension edges, declination edges, azimuth and height).
#pragma once

#include "views/sky_window_geometry.h"
#include "views/view_context.h"

namespace orr {

// Whether the star map's top line asks for the hour or shows the one set.
enum class HourEntry { asked, kept };

// Row 1: the date and hour, the hour asked for first when it is to be asked
// (Enter alone gives 0), then the local sidereal time of the hour as typed
// and its zodiac constellation, kept as the star map's. The hour is kept in
// 0 <= hour < 24.
void showSiderealLine(ViewContext& ctx, HourEntry entry);

// Clears the view rectangle, sets the star map's zoom to 1 and gives the star
// field centre for its sidereal time: the whole hour and the meridian
// declination of that hour.
SkyCentre siderealFieldCentre(ViewContext& ctx);

// The labels around a sky picture from its frame: right ascension
// edges and centre on row 2, the centre's azimuth (computed here for the
// current date, hour and place), the declination edges and centre and the
// centre's height at column 52.
void writeSkyLabels(ViewContext& ctx, SkyFrame& frame);

}  // namespace orr
