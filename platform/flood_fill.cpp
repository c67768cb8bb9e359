// Flood fill on the machine's graphics screen: the 4-connected region of
// non-foreground pixels around a seed, inside the view rectangle, filled
// span by span.
#include <algorithm>
#include <vector>

#include "platform/machine.h"

namespace orr {

void Machine::floodFill(double x, double y) {
    if (mode_ == 0) return;
    double sx = 0, sy = 0;
    if (!toPixel(x, y, sx, sy) || !inView(sx, sy)) return;
    const std::uint8_t ink = colourOf(foregroundColour());
    const int seedX = static_cast<int>(sx), seedY = static_cast<int>(sy);
    if (pixel(seedX, seedY) == ink) return;

    struct Seed { int x, y; };
    std::vector<Seed> pending{{seedX, seedY}};
    auto open = [&](int px, int py) { return pixels_[static_cast<std::size_t>(py * width_ + px)] != ink; };
    while (!pending.empty()) {
        const Seed s = pending.back();
        pending.pop_back();
        if (!open(s.x, s.y)) continue;
        int left = s.x, right = s.x;
        while (left > view_.x1 && open(left - 1, s.y)) --left;
        while (right < view_.x2 && open(right + 1, s.y)) ++right;
        std::uint8_t* row = pixels_.data() + static_cast<std::ptrdiff_t>(s.y) * width_;
        std::fill(row + left, row + right + 1, ink);
        // One seed for each run of open pixels in the rows above and below.
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < view_.y1 || ny > view_.y2) continue;
            bool inRun = false;
            for (int px = left; px <= right; ++px) {
                const bool o = open(px, ny);
                if (o && !inRun) pending.push_back({px, ny});
                inRun = o;
            }
        }
    }
}

}  // namespace orr
