// What is wrong with a request line that the request reader refuses, as
// nlohmann-json's parser finds it, and the excerpts that error texts quote.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::engine {

// The error text of the first fault of the line, in the order the parser
// reads it: "request: not JSON: ...", a bound of request_limits.h passed, or
// characters after the request. A UTF-8 byte order mark at the start of the
// line is skipped. Empty when the parser finds no fault.
std::string parse_problem(std::string_view line);

// The error text of a line whose request is followed, from byte `from`
// (counted from 0), by more than white space.
std::string trailing_characters(std::string_view line, std::size_t from);

// The text cut to kLongestExcerpt bytes, with "..." when it was cut; never
// inside a character of several UTF-8 bytes.
std::string excerpt(std::string_view text);

// The text as a JSON string in double quotes, its quotes, backslashes and
// control characters (NUL among them) written as escapes, cut to
// kLongestExcerpt bytes between its quotes, with "..." when it was cut.
std::string in_quotes(std::string_view text);

}  // namespace quillmoor::engine
