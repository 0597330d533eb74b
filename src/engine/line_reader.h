// Reading input lines without ever holding more than the longest line.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace quillmoor::engine {

enum class LineRead { line, too_long, end };

class LineReader {
 public:
  // Lines of up to `longest` bytes, not counting "\n" or "\r\n".
  LineReader(std::istream& in, std::size_t longest);

  // Reads the next line. A longer line is read to its end and dropped,
  // byte by byte, and reported as too_long; a last line without a newline
  // counts as a line.
  LineRead next();

  // The line that next() read; valid until the next call.
  std::string_view line() const { return {buffer_.data(), length_}; }

 private:
  std::istream& in_;
  std::size_t longest_;
  std::vector<char> buffer_;
  std::size_t length_ = 0;
};

}  // namespace quillmoor::engine
