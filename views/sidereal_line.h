// Local sidereal time on screen: the star map's top line with the hour entry,
// the field centre on the meridian, and the coordinate labels around a sky
// picture (right ascension edges, declination edges, azimuth and height).
#pragma once

#include "views/sky_window_geometry.h"
#include "views/view_context.h"

namespace orr {

// Row 1: the date and hour, the hour asked for first when askHour is set
// (Enter alone gives 0), then the local sidereal time of the hour as typed
// and its zodiac constellation. The hour is kept in 0 <= hour < 24.
void showSiderealLine(ViewContext& ctx);

// Clears the view rectangle, sets zoom 1 and gives the star field centre for
// the sidereal time: its whole hour and the meridian declination of that hour.
SkyCentre siderealFieldCentre(ViewContext& ctx);

// The labels around a sky picture from the SkyWindow fields: right ascension
// edges and centre on row 2, the centre's azimuth (computed here for the
// current date, hour and place), the declination edges and centre and the
// centre's height at column 52.
void writeSkyLabels(ViewContext& ctx);

}  // namespace orr
