// The progress line: a bar of 30 cells, the count, the rate, the time left.
#include "app/table_progress.h"

#include <cmath>
#include <sstream>
#include <string>

namespace orr {
namespace {
constexpr auto redrawPause = std::chrono::milliseconds(200);
constexpr int barCells = 30;
}  // namespace

TableProgress::TableProgress(std::ostream* terminal, std::uint64_t total, std::chrono::milliseconds quiet)
    : terminal_(terminal), total_(total), quiet_(quiet) {}

void TableProgress::show(std::uint64_t done) {
    const Clock::time_point now = Clock::now();
    // Quiet time counts from construction. With its default of one second, the division by seconds
    // below cannot meet zero.
    if (terminal_ == nullptr || now - start_ < quiet_ || now - lastDrawn_ < redrawPause) return;
    lastDrawn_ = now;
    drawn_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double share = total_ == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total_);
    const double rate = static_cast<double>(done) / seconds;
    // Rounds down: 50 of 200 moments is 7.5 cells, drawn as 7. done must not exceed total_, or the
    // count of blanks turns negative.
    const int cells = static_cast<int>(share * barCells);
    std::ostringstream line;
    line << "\r[" << std::string(static_cast<std::size_t>(cells), '#')
         << std::string(static_cast<std::size_t>(barCells - cells), ' ') << "] " << done << "/" << total_
         << " moments, " << static_cast<std::uint64_t>(rate) << "/s";
    // No estimate until something is done. At 25 moments a second, 150 left shows 6 s.
    if (rate > 0) line << ", " << static_cast<std::uint64_t>(std::ceil(static_cast<double>(total_ - done) / rate)) << " s left";
    // Erases what a longer earlier line left behind.
    line << "\x1b[K";
    *terminal_ << line.str() << std::flush;
}

void TableProgress::finish() {
    // drawn_ is set only with a terminal, so this also covers a null one.
    if (drawn_) *terminal_ << "\r\x1b[K" << std::flush;
}

}  // namespace orr
