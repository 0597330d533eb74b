#include "engine/line_reader.h"

#include <gtest/gtest.h>

#include <sstream>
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

}  // namespace
}  // namespace quillmoor::engine
