// The progress line: a bar of 30 cells, the count, the rate, the time left.
#include "ephemeris/table_progress.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace orr {
namespace {
// Draws one status line that overwrites itself, and clears it when the table finishes or a signal
// ends the program. The first show() that draws installs the signal handlers; finish() or the
// destructor puts the former actions back. A handler receives just the signal's number, so its
// state is file-wide and one drawn line at a time can own it.
constexpr auto redrawPause = std::chrono::milliseconds(200);
constexpr int barCells = 30;
constexpr char clearLine[] = "\r\x1b[K";

// While the line stands, Ctrl+C (and the other signals that end the
// program) clear it before the program ends as the signal's default says.
constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP};
std::array<struct sigaction, endingSignals.size()> previousActions{};
bool handlersInstalled = false;

void clearLineAndEnd(int signal) {
    // Uses write() because a stream may not be used inside a signal handler.
    const ssize_t written = ::write(STDERR_FILENO, clearLine, sizeof clearLine - 1);
    (void)written;  // nothing more can be done about it here
    for (std::size_t i = 0; i < endingSignals.size(); ++i)
        if (endingSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
    // The signal is blocked while its own handler runs, so this one waits for the return and then
    // meets the restored action.
    raise(signal);
}

void installHandlers() {
    // A second install would save clearLineAndEnd as its own previous action, and the handler
    // would then raise itself without end.
    if (handlersInstalled) return;
    struct sigaction action{};
    action.sa_handler = clearLineAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < endingSignals.size(); ++i) sigaction(endingSignals[i], &action, &previousActions[i]);
    handlersInstalled = true;
}

void uninstallHandlers() {
    if (!handlersInstalled) return;
    for (std::size_t i = 0; i < endingSignals.size(); ++i) sigaction(endingSignals[i], &previousActions[i], nullptr);
    handlersInstalled = false;
}
}  // namespace

TableProgress::TableProgress(std::ostream* terminal, std::uint64_t total, std::chrono::milliseconds quiet)
    : terminal_(terminal), total_(total), quiet_(quiet) {}

// done must not pass total_, or the count of blank cells goes negative.
void TableProgress::show(std::uint64_t done) {
    const Clock::time_point now = Clock::now();
    if (terminal_ == nullptr || now - start_ < quiet_ || now - lastDrawn_ < redrawPause) return;
    lastDrawn_ = now;
    if (!drawn_) installHandlers();
    drawn_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double share = total_ == 0 ? 1 : static_cast<double>(done) / static_cast<double>(total_);
    const double rate = static_cast<double>(done) / seconds;
    // Rounds down: 50 of 200 gives 7.5, so 7 cells and 23 blanks.
    const int cells = static_cast<int>(share * barCells);
    std::ostringstream line;
    line << "\r[" << std::string(static_cast<std::size_t>(cells), '#')
         << std::string(static_cast<std::size_t>(barCells - cells), ' ') << "] " << done << "/" << total_
         << " moments, " << static_cast<std::uint64_t>(rate) << "/s";
    if (rate > 0) line << ", " << static_cast<std::uint64_t>(std::ceil(static_cast<double>(total_ - done) / rate)) << " s left";
    line << "\x1b[K";
    *terminal_ << line.str() << std::flush;
}

void TableProgress::finish() {
    if (!drawn_) return;
    *terminal_ << clearLine << std::flush;
    uninstallHandlers();
    drawn_ = false;
}

// finish() resets drawn_, so this acts just when the run was left without it.
TableProgress::~TableProgress() {
    if (drawn_) uninstallHandlers();
}

}  // namespace orr
