// The progress line of a long table on a terminal: moments done, the rate
// and the time left, redrawn in place a few times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace orr {

class TableProgress {
public:
    // Shows nothing when `terminal` is null (standard error is not a terminal).
    TableProgress(std::ostream* terminal, std::uint64_t total);
    // Redraws the line for `done` moments, once the table has run a second.
    void show(std::uint64_t done);
    // Clears the line if it was ever drawn.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    std::ostream* terminal_;
    std::uint64_t total_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
    bool drawn_ = false;
};

}  // namespace orr
