// Reading one request line into JSON within the bounds of request_limits.h,
// and quoting its values back from the line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine_json.h"

namespace quillmoor::engine {

struct ParsedRequest {
  json request;
  // Where each value of the request stands in the line, as byte offsets
  // [begin, end), in document order with the request itself first. They come
  // from the parser as it reads, so a quote can never disagree with what was
  // parsed.
  std::vector<std::pair<std::size_t, std::size_t>> places;
};

// The request on the line. A UTF-8 byte order mark at the start of the line
// is skipped; after the request only JSON white space may follow. Throws
// RequestError ("request: ...") when the line is no JSON or passes a bound;
// the line is read once, without recursion, and a value past the deepest
// nesting is never built.
ParsedRequest parse_request(std::string_view line);

// `value`, a value of `parsed.request` (which parse_request made from
// `line`), as the line writes it, cut to a short excerpt.
std::string quote_from_line(std::string_view line, const ParsedRequest& parsed, const json& value);

// The text cut to kLongestExcerpt bytes, with "..." when it was cut; never
// inside a character of several UTF-8 bytes.
std::string excerpt(std::string_view text);

// The text as a JSON string in double quotes, its quotes, backslashes and
// control characters (NUL among them) written as escapes, cut to
// kLongestExcerpt bytes between its quotes, with "..." when it was cut.
std::string in_quotes(std::string_view text);

}  // namespace quillmoor::engine
