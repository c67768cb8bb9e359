// The graphics adapter's memory of the figures drawn since the screen's
// pixels were last covered, so that a figure drawn again is skipped.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace orr {

// Drawing only adds pixels of the drawing colour until something writes
// another colour (a clear, text, a picture, a new mode or rectangle): a line
// or circle drawn since then is still whole on the screen, and drawing it
// again would change nothing. Time steps redraw the same orbits and axes at
// every step, so such repeats are skipped. The latest `capacity` figures are kept.
class FigureCache {
public:
    using Figure = std::array<double, 8>;  // the kind and the figure's pixel geometry
    static constexpr std::size_t capacity = 32;

    // True for a figure drawn since the last cover; else remembers it and says false.
    bool drawnAlready(const Figure& figure) {
        for (std::size_t i = 0; i < count_; ++i)
            if (figures_[i] == figure) return true;
        figures_[next_] = figure;
        next_ = (next_ + 1) % capacity;
        count_ = std::min(count_ + 1, capacity);
        return false;
    }
    // Pixels of another colour were written: every figure may be damaged.
    void covered() { count_ = next_ = 0; }

private:
    std::array<Figure, capacity> figures_{};
    std::size_t count_ = 0, next_ = 0;
};

}  // namespace orr
