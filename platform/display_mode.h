// The five display modes of the emulated PC and the view-rectangle geometry
// that every graphic view derives from the chosen one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orr {

struct DisplayMode {
    std::string modeNumber;          // "1" to "5" as read or written; empty while none is known
    double screenWidth = 0;          // graphics screen width in pixels
    double screenHeight = 0;         // graphics screen height in pixels
    double starAspect = 0;           // vertical factor of the star map's projection
    double graphicsModeCode = 0;     // adapter mode: 2, 3, 8, 9 or 10
    double phaseRadiusFactor = 0;    // Moon-phase terminator radius factor
    double phaseAspectFactor = 0;    // Moon-phase aspect multiplier
    // Derived from the screen size by applyDisplayModeGeometry.
    double viewRight = 0;
    double viewTop = 0;              // kept unrounded; rounded where the rectangle is opened
    double viewBottom = 0;
    double viewLastX = 0;
    double viewLastY = 0;
    double viewHalfX = 0;
    double viewHalfY = 0;
};

// One row of the mode table: the label of the selection screen and the six
// table fields.
struct DisplayModeRow {
    std::string_view modeNumber;
    std::string_view label;
    double screenWidth, screenHeight, starAspect, graphicsModeCode,
        phaseRadiusFactor, phaseAspectFactor;
};

inline constexpr DisplayModeRow displayModeTable[] = {
    {"1", "1. CGA ( 640 x 200 )", 640, 200, 0.38, 2, 0.605, 1},
    {"2", "2. HERCULES ( 720 x 348 )", 720, 348, 0.74, 3, 0.645, 1.54},
    {"3", "3. EGA ( 640 x 200 COLOUR )", 640, 200, 0.38, 8, 0.605, 1},
    {"4", "4. EGA ( 640 x 350 COLOUR )", 640, 350, 0.74, 9, 0.645, 1.75},
    {"5", "5. EGA ( 640 x 350 MONO )", 640, 350, 0.74, 10, 0.645, 1.75},
};

// The table row of a mode number text, when it is exactly "1" to "5".
std::optional<DisplayModeRow> findDisplayMode(std::string_view modeNumber);

// applyDisplayMode's table part: copies the row of `mode.modeNumber` when
// there is one (other texts leave the six table fields alone), then derives
// the view-rectangle fields from the screen size in every case.
void applyDisplayModeGeometry(DisplayMode& mode);

// The view rectangle's top row as it is opened: viewTop to the nearest pixel.
int viewTopPixel(const DisplayMode& mode);

// The emulated mode (1 to 5) that an adapter graphics mode code selects, or
// nothing for a code the PC does not have.
std::optional<int> emulatedModeOfCode(double graphicsModeCode);

}  // namespace orr
