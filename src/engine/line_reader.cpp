#include "line_reader.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <limits>

namespace quillmoor::engine {

// Room for the longest line, a "\r" and the terminating zero of getline.
LineReader::LineReader(std::istream& in, std::size_t longest)
    : in_(in), longest_(longest), buffer_(longest + 2) {}

// The stream keeps its bad bit, so that a failed input is never read again
// and never taken for a long line.
LineRead LineReader::fail() {
  if (failure_.empty() && errno != 0) failure_ = std::strerror(errno);
  return LineRead::failed;
}

LineRead LineReader::next() {
  length_ = 0;
  if (in_.bad()) return LineRead::failed;
  // The stream reports a failed read by its bad bit alone; errno, set by
  // the read that failed, tells why.
  errno = 0;
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  if (in_.bad()) return fail();
  const auto read = static_cast<std::size_t>(in_.gcount());
  if (in_.eof() && read == 0) return LineRead::end;
  if (in_.fail() && !in_.eof()) {
    // The buffer filled before the line ended: drop the rest of it.
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    if (in_.bad()) return fail();
    return LineRead::too_long;
  }
  // gcount counts the newline when one ended the line; at the end of the
  // input none did, and a CR there ends no line.
  const bool newline = !in_.eof();
  std::size_t length = newline ? read - 1 : read;
  if (newline && length > 0 && buffer_[length - 1] == '\r') --length;
  if (length > longest_) return LineRead::too_long;
  length_ = length;
  return LineRead::line;
}

}  // namespace quillmoor::engine
