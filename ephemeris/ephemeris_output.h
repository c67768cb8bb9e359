// Where the ephemeris command writes its result: standard output's file
// descriptor, or a stream in tests. A reader that went away (a closed pipe)
// is told apart from a write that failed (a full disk).
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace orr {

enum class OutputState { open, readerGone, failed };

class EphemerisOutput {
public:
    virtual ~EphemerisOutput() = default;
    // Appends the text; once the state is not `open`, writes nothing more.
    virtual void write(std::string_view text) = 0;
    // Sends what is held back; the state after it is the final one.
    virtual void flush() = 0;
    virtual OutputState state() const = 0;
    // What went wrong, for the message of a failed write.
    virtual std::string failure() const = 0;
};

// Writes to a file descriptor through a buffer of its own. A broken pipe is
// `readerGone` (the program must ignore SIGPIPE for that, see main).
class DescriptorOutput final : public EphemerisOutput {
public:
    explicit DescriptorOutput(int descriptor);
    void write(std::string_view text) override;
    void flush() override;
    OutputState state() const override { return state_; }
    std::string failure() const override { return failure_; }

private:
    void send(std::string_view text);
    int descriptor_;
    std::string buffer_;
    OutputState state_ = OutputState::open;
    std::string failure_;
};

// Writes to a stream; a stream gone bad is a failed write.
class StreamOutput final : public EphemerisOutput {
public:
    explicit StreamOutput(std::ostream& stream) : stream_(stream) {}
    void write(std::string_view text) override;
    void flush() override;
    OutputState state() const override { return stream_ ? OutputState::open : OutputState::failed; }
    std::string failure() const override { return "the output stream failed"; }

private:
    std::ostream& stream_;
};

}  // namespace orr
