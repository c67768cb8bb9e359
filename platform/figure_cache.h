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
// every step, so such repeats are skipped. The `capacity` figures drawn or
// skipped most recently are kept: an orbit skipped at every step stays known
// however many planets move meanwhile.
class FigureCache {
public:
    using Figure = std::array<double, 8>;  // the kind and the figure's pixel geometry
    static constexpr std::size_t capacity = 32;

    // True for a figure drawn since the last cover; else remembers it and says false.
    bool drawnAlready(const Figure& figure) {
        std::size_t oldest = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            if (figures_[i] == figure) {
                used_[i] = ++clock_;  // met again: the newest now
                return true;
            }
            if (used_[i] < used_[oldest]) oldest = i;
        }
        const std::size_t slot = count_ < capacity ? count_++ : oldest;
        figures_[slot] = figure;
        used_[slot] = ++clock_;
        return false;
    }
    // Pixels of another colour were written: every figure may be damaged.
    void covered() { count_ = 0; }

private:
    std::array<Figure, capacity> figures_{};
    std::array<unsigned long long, capacity> used_{};  // when each was last drawn or met
    unsigned long long clock_ = 0;
    std::size_t count_ = 0;
};

}  // namespace orr
