// The ephemeris command's output: whole writes to a descriptor, retried after
// a signal, and the way they end.
#include "ephemeris/ephemeris_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orr {
namespace {
constexpr std::size_t bufferBytes = 1 << 16;
}  // namespace

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) { buffer_.reserve(bufferBytes); }

void DescriptorOutput::write(std::string_view text) {
    if (state_ != OutputState::open) return;
    if (buffer_.size() + text.size() > bufferBytes) flush();
    if (text.size() >= bufferBytes) {
        send(text);  // a large block goes out as it stands
    } else {
        buffer_.append(text);
    }
}

void DescriptorOutput::flush() {
    send(buffer_);
    buffer_.clear();
}

void DescriptorOutput::send(std::string_view text) {
    while (!text.empty() && state_ == OutputState::open) {
        const ssize_t written = ::write(descriptor_, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0) {
            state_ = OutputState::failed;
            failure_ = "nothing could be written";
        } else if (errno == EPIPE) {
            state_ = OutputState::readerGone;
        } else if (errno != EINTR) {
            state_ = OutputState::failed;
            failure_ = std::strerror(errno);
        }
    }
}

void StreamOutput::write(std::string_view text) {
    if (stream_) stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void StreamOutput::flush() { stream_.flush(); }

}  // namespace orr
