// The graphics adapter's memory of figures drawn: a repeat is known until the
// pixels are covered, and only the latest figures are kept.
#include <gtest/gtest.h>

#include "platform/figure_cache.h"

namespace orr {
namespace {

FigureCache::Figure line(double x) { return {1, x, 0, 10, 10, 0xFFFF, 0, 0}; }

TEST(FigureCache, ARepeatIsKnownUntilThePixelsAreCovered) {
    FigureCache cache;
    EXPECT_FALSE(cache.drawnAlready(line(1)));
    EXPECT_TRUE(cache.drawnAlready(line(1)));
    EXPECT_FALSE(cache.drawnAlready(line(2)));
    cache.covered();
    EXPECT_FALSE(cache.drawnAlready(line(1)));
    EXPECT_FALSE(cache.drawnAlready(FigureCache::Figure{2, 1, 0, 10, 10, 0xFFFF, 0, 0})) << "another kind";
}

TEST(FigureCache, OnlyTheLatestFiguresAreKept) {
    FigureCache cache;
    for (std::size_t i = 0; i <= FigureCache::capacity; ++i) EXPECT_FALSE(cache.drawnAlready(line(static_cast<double>(i))));
    EXPECT_FALSE(cache.drawnAlready(line(0))) << "the oldest was forgotten";
    EXPECT_TRUE(cache.drawnAlready(line(static_cast<double>(FigureCache::capacity))));
}

}  // namespace
}  // namespace orr
