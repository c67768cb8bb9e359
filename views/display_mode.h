// The display mode the user chose (1 to 5) as the views see it: the screen's
// size and graphics mode, the factors of the star map and the Moon's phase,
// and the view-rectangle geometry that every graphic view derives from it.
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

// The factors of the views that differ between the display modes; the screen
// size and adapter mode come with the emulated PC's graphics mode of the same number.
struct ViewFactorsRow {
    std::string_view modeNumber;
    double starAspect, phaseRadiusFactor, phaseAspectFactor;
};

inline constexpr ViewFactorsRow viewFactorsTable[] = {
    {"1", 0.38, 0.605, 1},
    {"2", 0.74, 0.645, 1.54},
    {"3", 0.38, 0.605, 1},
    {"4", 0.74, 0.645, 1.75},
    {"5", 0.74, 0.645, 1.75},
};

// The display mode 1 to 5 that a mode number text names, when it is exactly "1" to "5".
std::optional<int> displayModeOf(std::string_view modeNumber);

// applyDisplayMode's table part: sets the six table fields from the mode of
// `mode.modeNumber` when there is one (other texts leave them alone), then
// derives the view-rectangle fields from the screen size in every case.
void applyDisplayModeGeometry(DisplayMode& mode);

// The view rectangle's top row as it is opened: viewTop to the nearest pixel.
int viewTopPixel(const DisplayMode& mode);

}  // namespace orr
