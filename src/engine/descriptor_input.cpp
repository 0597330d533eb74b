#include "descriptor_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quillmoor::engine {

namespace {

// The stream takes the exception for its bad bit; errno stays as the call
// that failed left it, for the reader's message.
[[noreturn]] void fail_with_errno() {
  throw std::system_error(errno, std::generic_category());
}

}  // namespace

DescriptorInput::DescriptorInput(int descriptor, std::size_t buffer_size)
    : descriptor_(descriptor), buffer_(buffer_size) {}

DescriptorInput::int_type DescriptorInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    const ssize_t got = read(descriptor_, buffer_.data(), buffer_.size());
    if (got > 0) {
      setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) return traits_type::eof();
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) fail_with_errno();
    // Nothing to read yet on a non-blocking descriptor: wait until there is,
    // or until its writer has gone, which the next read tells as the end.
    pollfd ready{descriptor_, POLLIN, 0};
    while (poll(&ready, 1, -1) < 0)
      if (errno != EINTR) fail_with_errno();
  }
}

}  // namespace quillmoor::engine
