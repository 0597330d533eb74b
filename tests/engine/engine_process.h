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

// What the engine's standard input is.
enum class EngineInput { lines, closed, directory, write_only };
// What its standard output is: a pipe read to its end, /dev/full, or a pipe
// whose reader has gone, with SIGPIPE ignored or left at its default.
enum class EngineOutput { pipe, full, reader_gone_sigpipe_ignored, reader_gone };

struct StreamRun {
  int exit_code = -1;  // -1 when a signal ended it
  int signal = 0;      // the signal that ended it, if one did
  std::size_t out_bytes = 0;
  std::string err;       // standard error
  bool stopped = false;  // still running after ten seconds or 1 MiB of output
};

// Runs the engine on `input` (for EngineInput::lines) with its streams set
// up as asked.
StreamRun run_engine_streams(EngineInput in, EngineOutput out, const std::string& input = "");

// Whether a session's standard input, a pipe, is left blocking, or is
// non-blocking, as a parent that shares its descriptors may leave it.
enum class SessionInput { blocking, non_blocking };

// The engine running as a child process with its standard input kept open,
// for a conversation of one request and one reply at a time.
class EngineSession {
 public:
  explicit EngineSession(SessionInput input = SessionInput::blocking);
  ~EngineSession();
  EngineSession(const EngineSession&) = delete;
  EngineSession& operator=(const EngineSession&) = delete;

  // Sends one line and waits up to ten seconds for the reply line; empty
  // when none came.
  std::string ask(const std::string& line);
  // Sends the start of a line without its end.
  void send_part(const std::string& part);
  // Closes the engine's input and waits for it to end; its exit status, or
  // -1 when a signal ended it.
  int finish();

 private:
  int pid_ = -1;
  int exit_code_ = -1;
  int to_engine_ = -1;
  int from_engine_ = -1;
  std::string pending_;
};

}  // namespace quillmoor::engine::testing
