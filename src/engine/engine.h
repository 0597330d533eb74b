// quillmoor-engine's request loop: one JSON request per line in, one JSON
// reply per line out.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "request_limits.h"

namespace quillmoor::engine {

// The reply line (without its newline) to one input line; {"error": "..."}
// when the line cannot be answered. It never throws: whatever goes wrong
// while a line is answered is that line's error.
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
