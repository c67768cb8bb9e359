// Flood fill on the graphics adapter's screen: the 4-connected region of
// non-foreground pixels around a seed, inside the view rectangle, filled
// span by span.
#include <algorithm>
#include <vector>

#include "platform/graphics_adapter.h"

namespace orr {

void GraphicsAdapter::floodFill(double x, double y) {
    if (screen_.mode == 0) return;
    double sx = 0, sy = 0;
    const Plotter out = plotter();
    if (!toPixel(x, y, sx, sy) || !out.inView(sx, sy)) return;
    const std::uint8_t ink = out.ink;
    const int seedX = static_cast<int>(sx), seedY = static_cast<int>(sy);
    if (screen_.pixel(seedX, seedY) == ink) return;

    // A seed remembers the span of the row it came from (already filled), so
    // that row is only looked at beyond that span.
    struct Seed { int x, y, fromY, fromLeft, fromRight; };
    std::vector<Seed> pending{{seedX, seedY, seedY, 1, 0}};
    const View& view = out.view;
    auto rowOf = [&](int py) { return out.pixels + static_cast<std::size_t>(py) * out.width; };
    while (!pending.empty()) {
        const Seed s = pending.back();
        pending.pop_back();
        std::uint8_t* row = rowOf(s.y);
        if (row[s.x] == ink) continue;
        int left = s.x, right = s.x;
        while (left > view.x1 && row[left - 1] != ink) --left;
        while (right < view.x2 && row[right + 1] != ink) ++right;
        std::fill(row + left, row + right + 1, ink);
        // One seed for each run of open pixels in the rows above and below.
        auto seedRuns = [&](int ny, int from, int to) {
            const std::uint8_t* next = rowOf(ny);
            for (int px = from; px <= to; ++px) {
                if (next[px] == ink) continue;
                pending.push_back({px, ny, s.y, left, right});
                while (px < to && next[px + 1] != ink) ++px;
            }
        };
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < view.y1 || ny > view.y2) continue;
            if (ny != s.fromY) {
                seedRuns(ny, left, right);
                continue;
            }
            seedRuns(ny, left, std::min(right, s.fromLeft - 1));
            seedRuns(ny, std::max(left, s.fromRight + 1), right);
        }
    }
}

}  // namespace orr
