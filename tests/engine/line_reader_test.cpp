#include "engine/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace quillmoor::engine {
namespace {

// The reader never holds more than the longest line, also for a line that
// runs to the end of the input.
TEST(LineReader, TheReaderDropsALongLineToItsEnd) {
  std::istringstream in(std::string(50, 'a') + "\nabc\r\n" + std::string(11, 'b') + "\n" +
                        std::string(10, 'c') + "\r\n\n" + std::string(30, 'd'));
  LineReader reader(in, 10);
  std::vector<std::pair<LineRead, std::string>> read;
  for (LineRead r = reader.next(); r != LineRead::end; r = reader.next())
    read.emplace_back(r, std::string(reader.line()));
  const std::vector<std::pair<LineRead, std::string>> expected = {
      {LineRead::too_long, ""}, {LineRead::line, "abc"},
      {LineRead::too_long, ""}, {LineRead::line, std::string(10, 'c')},
      {LineRead::line, ""},     {LineRead::too_long, ""},
  };
  EXPECT_EQ(read, expected);
}

// Only a CR just before the newline belongs to the line end; another, or
// one at the end of the input, is a byte of the line.
TEST(LineReader, OnlyACrBeforeTheNewlineIsPartOfTheLineEnd) {
  std::istringstream in("a\r\nb\r\r\n\rc\nd\r");
  LineReader reader(in, 10);
  std::vector<std::string> lines;
  while (reader.next() == LineRead::line) lines.emplace_back(reader.line());
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b\r", "\rc", "d\r"}));
}

// A stream buffer whose reads fail after `good` bytes, as a file stream's do
// on a descriptor that cannot be read: the stream sets its bad bit.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string good) : good_(std::move(good)) {
    setg(good_.data(), good_.data(), good_.data() + good_.size());
  }

 protected:
  int_type underflow() override { throw std::runtime_error("read error"); }

 private:
  std::string good_;
};

// A failed read is neither a long line nor the end, and it stays failed:
// the reader never turns it into endless errors.
TEST(LineReader, AFailedReadIsReportedAndStaysFailed) {
  FailingBuffer buffer("abc\nde");
  std::istream in(&buffer);
  LineReader reader(in, 10);
  EXPECT_EQ(reader.next(), LineRead::line);
  EXPECT_EQ(reader.line(), "abc");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reader.next(), LineRead::failed);
}

}  // namespace
}  // namespace quillmoor::engine
