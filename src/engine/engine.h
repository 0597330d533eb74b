// quillmoor-engine's request loop: one JSON request per line in, one JSON
// reply per line out.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine_json.h"

namespace quillmoor::engine {

// The reply to one request; {"error": "..."} when it cannot be answered.
json answer(const json& request);

// The reply line (without its newline) to one input line.
std::string answer_line(std::string_view line);

// Answers every line of `in` on `out`, flushing after each reply so that a
// program talking to the engine through a pipe gets its answer at once.
void serve(std::istream& in, std::ostream& out);

}  // namespace quillmoor::engine
