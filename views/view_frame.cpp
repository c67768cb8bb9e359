// The shared frame of the graphic views: the display mode's view rectangle
// and the ±100·zoom world window on it.
#include "views/view_frame.h"

#include <cmath>
#include <string_view>

namespace orr {

namespace {

// Rectangle edges are doubles in the display mode; a mode that was never
// applied leaves them 0, and nothing here may turn a wild double into an int.
constexpr double largestEdge = 4096;

int pixelEdge(double value) {
    if (!(value > 0)) return 0;  // also NaN
    if (value > largestEdge) return static_cast<int>(largestEdge);
    return static_cast<int>(std::lround(value));
}

}  // namespace

void openViewRect(Machine& pc, const DisplayMode& display) {
    constexpr int leftColumn = 1, fillColour = 0, borderColour = 1;
    pc.setViewRect(leftColumn, viewTopPixel(display), pixelEdge(display.viewRight),
                   pixelEdge(display.viewBottom), fillColour, borderColour);
}

void setWorldWindow100(Machine& pc, double zoom) {
    constexpr double halfWidth = 100;
    pc.setWorldWindow(-halfWidth * zoom, -halfWidth * zoom, halfWidth * zoom, halfWidth * zoom);
}

void writeTheoryMark(Machine& pc, const TheoryMark& mark) {
    constexpr int row = 2, lastColumn = 80;
    if (!mark.precise() && !mark.outOfRange) return;
    const std::string_view text = mark.precise() ? " PRECISE THEORY" : "FAITHFUL THEORY";
    pc.printAt(row, lastColumn + 1 - static_cast<int>(text.size()), text);
}

}  // namespace orr
