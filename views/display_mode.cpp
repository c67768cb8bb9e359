// The display mode's table fields and the view-rectangle geometry that every
// graphic view derives from the screen size.
#include "views/display_mode.h"

#include <cmath>

#include "platform/graphics_mode.h"

namespace orr {

namespace {
constexpr double viewRightShare = 0.617;  // of the screen width
constexpr double viewTopShare = 0.1;      // of the screen height
constexpr double viewBottomShare = 0.9;

// Nearest integer, halves away from zero; the table's values never fall on a half.
double nearest(double value) { return std::round(value); }

const ViewFactorsRow* factorsOf(std::string_view modeNumber) {
    for (const ViewFactorsRow& row : viewFactorsTable)
        if (row.modeNumber == modeNumber) return &row;
    return nullptr;
}
}  // namespace

std::optional<int> displayModeOf(std::string_view modeNumber) {
    if (factorsOf(modeNumber) == nullptr) return std::nullopt;
    return modeNumber.front() - '0';
}

void applyDisplayModeGeometry(DisplayMode& mode) {
    const ViewFactorsRow* row = factorsOf(mode.modeNumber);
    const GraphicsModeLayout* layout = row ? graphicsModeLayout(row->modeNumber.front() - '0') : nullptr;
    if (layout) {
        const ViewFactorsRow& factors = *row;
        mode.screenWidth = layout->width;
        mode.screenHeight = layout->height;
        mode.starAspect = factors.starAspect;
        mode.graphicsModeCode = layout->code;
        mode.phaseRadiusFactor = factors.phaseRadiusFactor;
        mode.phaseAspectFactor = factors.phaseAspectFactor;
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

}  // namespace orr
