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
void serve(std::istream& in, std::ostream& out, const RequestLimits& limits = {});

}  // namespace quillmoor::engine
