#include "line_reader.h"

#include <istream>
#include <limits>

namespace quillmoor::engine {

// Room for the longest line, a "\r" and the terminating zero of getline.
LineReader::LineReader(std::istream& in, std::size_t longest)
    : in_(in), longest_(longest), buffer_(longest + 2) {}

LineRead LineReader::next() {
  length_ = 0;
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const auto read = static_cast<std::size_t>(in_.gcount());
  if (in_.eof() && read == 0) return LineRead::end;
  if (in_.fail() && !in_.eof()) {
    // The buffer filled before the line ended: drop the rest of it.
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return LineRead::too_long;
  }
  // gcount counts the newline when one ended the line; at the end of the
  // input none did.
  std::size_t length = in_.eof() ? read : read - 1;
  if (length > 0 && buffer_[length - 1] == '\r') --length;
  if (length > longest_) return LineRead::too_long;
  length_ = length;
  return LineRead::line;
}

}  // namespace quillmoor::engine
