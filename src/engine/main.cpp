#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "descriptor_input.h"
#include "engine.h"
#include "selfplay_progress.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = quillmoor::engine::handle_command_line(arguments, std::cout, std::cerr)) {
    errno = 0;
    std::cout.flush();
    if (!std::cout)
      return quillmoor::engine::stream_failure(std::cerr, "write error",
                                               errno != 0 ? std::strerror(errno) : "");
    return *status;
  }
  std::ios::sync_with_stdio(false);
  quillmoor::engine::RequestLimits limits;
  // A long self-play shows how far it is, but only to a person watching.
  if (isatty(STDERR_FILENO) == 1) {
    limits.progress = &std::cerr;
    quillmoor::engine::erase_progress_on_stop_signals(STDERR_FILENO);
  }
  // Not std::cin: its buffer takes a non-blocking input that has nothing yet
  // for a failed read, and the requests after it would be lost.
  quillmoor::engine::DescriptorInput input_buffer(STDIN_FILENO);
  std::istream input(&input_buffer);
  return quillmoor::engine::serve(input, std::cout, std::cerr, limits);
}
