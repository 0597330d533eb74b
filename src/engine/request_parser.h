// Reading one request line into JSON within the bounds of request_limits.h,
// and quoting its values back from the line.
#pragma once

#include <string>
#include <string_view>

#include "engine_json.h"

namespace quillmoor::engine {

// The request on the line. Throws RequestError ("request: ...") when the line
// is no JSON or passes a bound; the line is read once, without recursion, and
// a value past the deepest nesting is never built.
json parse_request(std::string_view line);

// `value`, a value of `request` (which parse_request made from `line`), as
// the line writes it, cut to a short excerpt.
std::string quote_from_line(std::string_view line, const json& request, const json& value);

// The text cut to 40 bytes, with "..." when it was cut.
std::string excerpt(std::string_view text);

}  // namespace quillmoor::engine
