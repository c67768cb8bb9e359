// The one error channel of the emulated PC: every failing platform operation
// reports its classic error number here, and the program's handler decides.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/error_number.h"

namespace orr {

// The classic message of an error number ("File not found", ...).
std::string_view errorMessage(int number);

// Raised when no handler is installed, so that an error is never lost.
struct UnhandledError {
    int number;
    std::string what;
};

class ErrorChannel {
public:
    // The handler either returns, letting the program abandon the failing
    // operation and go on with its next step, or throws to leave it.
    using Handler = std::function<void(int number, std::string_view what)>;

    void install(Handler handler) { handler_ = std::move(handler); }
    // The handler of errors that end the program whatever the handler's mode
    // (a damaged file the program cannot go on without); it must not return.
    void installFatal(Handler handler) { fatalHandler_ = std::move(handler); }

    // Reports an error. Returns only when the handler lets the program go on;
    // the caller then abandons what it was doing.
    void raise(int number, std::string_view what);
    // Reports an error that ends the program; never returns.
    [[noreturn]] void raiseFatal(int number, std::string_view what);

private:
    Handler handler_;
    Handler fatalHandler_;
};

}  // namespace orr
