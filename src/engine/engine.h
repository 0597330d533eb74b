// quillmoor-engine's request loop: one JSON request per line in, one JSON
// reply per line out.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "json_writer.h"
#include "ops.h"
#include "request_limits.h"
#include "request_reader.h"
#include "table_status.h"

namespace quillmoor::engine {

// Answers lines one after another. It keeps the values of the line, the
// reply, the game a move is made in with its display, and the game that
// deals, from line to line, so that once it has answered the largest
// requests, answering another allocates nothing (an error's text aside).
class Answerer {
 public:
  explicit Answerer(const RequestLimits& limits = {}) : limits_(limits) {}

  // The reply line (without its newline) to one input line, given without
  // its line end ("\n" or "\r\n"), valid until the next call; {"error":
  // "..."} when the line cannot be answered. It never throws: whatever goes
  // wrong while a line is answered is that line's error.
  std::string_view answer(std::string_view line);

  // The reply to a line longer than the longest line, which is not kept.
  std::string_view answer_too_long();

  // The last reply with its newline, as one write puts it on a stream; call
  // it once after each answer.
  std::string_view reply_line();

 private:
  void answer_read_line(std::string_view line);
  void write_error(const std::string& text);

  RequestLimits limits_;
  RequestReader reader_;
  JsonWriter reply_;
  LoadedGame loaded_;
  TableStatus status_;
  Dealer dealer_;
};

// The reply to one line, from an answerer of its own.
std::string answer_line(std::string_view line, const RequestLimits& limits = {});

// Answers every line of `in` on `out`, flushing after each reply so that a
// program talking to the engine through a pipe gets its answer at once.
// Returns the program's exit status: 0 at the end of the input; 1 when a
// read of `in` or a write of `out` fails, which ends the loop at once with
// the reason on `err`.
int serve(std::istream& in, std::ostream& out, std::ostream& err, const RequestLimits& limits = {});

// Writes "quillmoor-engine: read error: <reason>" (or write error) on `err`
// and returns the exit status of a failed stream, 1.
int stream_failure(std::ostream& err, std::string_view what, const std::string& reason);

}  // namespace quillmoor::engine
