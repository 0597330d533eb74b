// Runs the real quillmoor-engine executable with some input on its standard
// input, as a program talking to it through a pipe would.
#pragma once

#include <string>
#include <vector>

namespace quillmoor::engine::testing {

struct EngineRun {
  int exit_code = -1;
  std::vector<std::string> lines;  // standard output, split at newlines
};

EngineRun run_engine(const std::string& input);

}  // namespace quillmoor::engine::testing
