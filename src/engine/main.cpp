#include <iostream>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "engine.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (const auto status = quillmoor::engine::handle_command_line(arguments, std::cout, std::cerr))
    return *status;
  std::ios::sync_with_stdio(false);
  quillmoor::engine::serve(std::cin, std::cout);
  return 0;
}
