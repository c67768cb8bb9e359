// The progress line of a long table on a terminal: moments done, the rate
// and the time left, redrawn in place a few times a second; Ctrl+C, SIGTERM
// or SIGHUP while it stands clear it before the program ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace orr {

class TableProgress {
public:
    // Shows nothing when `terminal` is null (standard error is not a terminal),
    // and nothing before the table has run for `quiet`.
    TableProgress(std::ostream* terminal, std::uint64_t total,
                  std::chrono::milliseconds quiet = std::chrono::seconds(1));
    // Redraws the line for `done` moments, a few times a second at most.
    void show(std::uint64_t done);
    // Clears the line if it was ever drawn.
    void finish();
    ~TableProgress();
    TableProgress(const TableProgress&) = delete;
    TableProgress& operator=(const TableProgress&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    std::ostream* terminal_;
    std::uint64_t total_;
    std::chrono::milliseconds quiet_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
    bool drawn_ = false;
};

}  // namespace orr
