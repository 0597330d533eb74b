// Standard input as a stream buffer of its own, read with read(2), so that a
// descriptor left non-blocking by whoever opened it is waited on rather than
// taken for a failure.
#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

namespace quillmoor::engine {

class DescriptorInput : public std::streambuf {
 public:
  // The buffer is as large as std::cin's (BUFSIZ): a read for every 8 KiB
  // of requests, and no more memory than before.
  explicit DescriptorInput(int descriptor, std::size_t buffer_size = 8 * 1024);

 protected:
  // Reads what the descriptor has, waiting with poll(2) while a non-blocking
  // one has nothing yet, and reading again after a signal. A read that fails
  // throws, which sets the stream's bad bit, with errno left as the failed
  // call set it, so that the reader can tell why.
  int_type underflow() override;

 private:
  int descriptor_;
  std::vector<char> buffer_;
};

}  // namespace quillmoor::engine
