// Reading input lines without ever holding more than the longest line.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::engine {

enum class LineRead { line, too_long, end, failed };

class LineReader {
 public:
  // Lines of up to `longest` bytes, not counting "\n" or "\r\n".
  LineReader(std::istream& in, std::size_t longest);

  // Reads the next line. A longer line is read to its end and dropped,
  // byte by byte, and reported as too_long; a last line without a newline
  // counts as a line, and a CR at its end as a byte of it. A read that
  // fails (the input is closed, a directory, open for writing only) is
  // `failed`, and so is every read after it.
  LineRead next();

  // The line that next() read; valid until the next call.
  std::string_view line() const { return {buffer_.data(), length_}; }

  // Why the read failed, as the system tells it; empty when it gave no reason.
  const std::string& failure() const { return failure_; }

 private:
  LineRead fail();

  std::istream& in_;
  std::size_t longest_;
  std::vector<char> buffer_;
  std::size_t length_ = 0;
  std::string failure_;
};

}  // namespace quillmoor::engine
