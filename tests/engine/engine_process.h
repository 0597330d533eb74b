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

// The engine running as a child process with its standard input kept open,
// for a conversation of one request and one reply at a time.
class EngineSession {
 public:
  EngineSession();
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  // Sends one line and waits up to ten seconds for the reply line; empty
  // when none came.
  std::string ask(const std::string& line);

 private:
  int pid_ = -1;
  int to_engine_ = -1;
  int from_engine_ = -1;
  std::string pending_;
};

}  // namespace quillmoor::engine::testing
