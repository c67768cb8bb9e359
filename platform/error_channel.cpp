// The error channel: classic messages by number and the hand-over to the
// program's one handler.
#include "platform/error_channel.h"

namespace orr {

namespace {
// Turns error numbers into messages and passes reports to the installed handlers. Ordinary errors
// may return to the caller, while fatal ones end in a throw.
struct ErrorText { int number; std::string_view message; };
constexpr ErrorText errorTexts[] = {
    {errnum::illegalFunctionCall, "Illegal function call"},
    {errnum::overflow, "Overflow"},
    {errnum::divisionByZero, "Division by zero"},
    {errnum::fileNotFound, "File not found"},
    {errnum::diskFull, "Disk full"},
    {errnum::inputPastEnd, "Input past end"},
    {errnum::permissionDenied, "Permission Denied"},
    {errnum::pathFileAccess, "Path/File access error"},
};
}  // namespace

std::string_view errorMessage(int number) {
    for (const ErrorText& e : errorTexts)
        if (e.number == number) return e.message;
    // Numbers outside the table still get a text, so callers need no check.
    return "Unprintable error";
}

void ErrorChannel::raise(int number, std::string_view what) {
    if (!handler_) throw UnhandledError{number, std::string(what)};
    handler_(number, what);
}

void ErrorChannel::raiseFatal(int number, std::string_view what) {
    if (fatalHandler_) fatalHandler_(number, what);
    // Reached when no fatal handler is installed or when it returns, which keeps the noreturn
    // promise. The ordinary handler is not tried.
    throw UnhandledError{number, std::string(what)};
}

}  // namespace orr
