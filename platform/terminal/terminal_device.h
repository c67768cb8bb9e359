// The terminal the program runs in: standard input and output taken over
// (raw keys, the alternate screen, no line wrap), handed back as they were on
// every way out: a normal end, an exception, a signal that stops the program
// or a crash.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal/terminal_layout.h"

namespace orr {

// The terminal is gone (closed, hung up, a read or write that fails), or a
// write was abandoned for a signal that ends the program (`signal` not 0).
struct TerminalGone {
    std::string reason;
    int signal = 0;
};

class TerminalDevice {
public:
    // Takes over the terminal. Throws FrontEndUnavailable when standard input
    // or output is not a terminal or the terminal is a dumb one.
    TerminalDevice();
    ~TerminalDevice();
    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    TerminalSize size() const;
    // Writes all of `bytes`. Throws TerminalGone, also when a signal that
    // ends the program comes while the write waits for a reader that reads
    // nothing: the write is abandoned then.
    void write(std::string_view bytes);

    enum class Wake { input, signal, timeout };
    // Waits up to `milliseconds` (-1 without end) for input or a signal.
    Wake wait(int milliseconds);
    // Reads what input is there (at most `limit` bytes; empty when none).
    // Throws TerminalGone at the end of the input or on a read error.
    std::string read(std::size_t limit);

    // A resize since the last call (SIGWINCH), or a return from being
    // stopped, after which the screen must be drawn whole again.
    bool takeRedraw();
    // The signal that asks the program to end (SIGINT, SIGTERM, SIGHUP), 0 for none.
    int stopSignal() const;
};

}  // namespace orr
