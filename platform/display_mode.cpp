// The display-mode table lookups and the view-rectangle geometry that every
// graphic view derives from the screen size.
#include "platform/display_mode.h"

#include <cmath>

namespace orr {

namespace {
constexpr double viewRightShare = 0.617;  // of the screen width
constexpr double viewTopShare = 0.1;      // of the screen height
constexpr double viewBottomShare = 0.9;

// Nearest integer, halves away from zero; the table's values never fall on a half.
double nearest(double value) { return std::round(value); }
}  // namespace

std::optional<DisplayModeRow> findDisplayMode(std::string_view modeNumber) {
    for (const DisplayModeRow& row : displayModeTable)
        if (row.modeNumber == modeNumber) return row;
    return std::nullopt;
}

void applyDisplayModeGeometry(DisplayMode& mode) {
    if (auto row = findDisplayMode(mode.modeNumber)) {
        mode.screenWidth = row->screenWidth;
        mode.screenHeight = row->screenHeight;
        mode.starAspect = row->starAspect;
        mode.graphicsModeCode = row->graphicsModeCode;
        mode.phaseRadiusFactor = row->phaseRadiusFactor;
        mode.phaseAspectFactor = row->phaseAspectFactor;
    }
    mode.viewRight = nearest(viewRightShare * mode.screenWidth);
    mode.viewTop = viewTopShare * mode.screenHeight;
    mode.viewBottom = nearest(viewBottomShare * mode.screenHeight);
    mode.viewLastX = mode.viewRight - 1;
    mode.viewLastY = mode.viewBottom - mode.viewTop;
    mode.viewHalfX = mode.viewLastX / 2;
    mode.viewHalfY = mode.viewLastY / 2;
}

int viewTopPixel(const DisplayMode& mode) {
    // The geometry comes from the table (at most 34.8), but keep any value safe.
    const double top = nearest(mode.viewTop);
    if (!(top > 0)) return 0;
    return top > 10000 ? 10000 : static_cast<int>(top);
}

std::optional<int> emulatedModeOfCode(double graphicsModeCode) {
    struct CodeOfMode { double code; int mode; };
    static constexpr CodeOfMode codes[] = {{2, 1}, {3, 2}, {8, 3}, {9, 4}, {10, 5}};
    for (const CodeOfMode& c : codes)
        if (c.code == graphicsModeCode) return c.mode;
    return std::nullopt;
}

}  // namespace orr
