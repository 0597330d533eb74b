#include "request_parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine_json.h"
#include "request_limits.h"

namespace quillmoor::engine {

namespace {

// Follows nlohmann-json's event parser through the line and stops it at the
// first value past the deepest nesting, a duplicate key or one member too
// many, as the request reader does; it builds nothing. The parser keeps its
// nesting on a stack of its own, not in recursion.
class BoundedChecker {
 public:
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return refuse("request: not JSON: binary data"); }
  bool start_object(std::size_t) { return open(); }
  bool start_array(std::size_t) { return open(); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(json::string_t& key) {
    std::vector<std::string>& keys = open_.back();
    if (std::find(keys.begin(), keys.end(), key) != keys.end())
      return refuse("request: key " + in_quotes(key) + " twice in one object");
    if (keys.size() == kMostMembers)
      return refuse("request: an object with more than " + std::to_string(kMostMembers) +
                    " members (the most an object of a request may have)");
    keys.push_back(std::move(key));
    return true;
  }

  bool parse_error(std::size_t, const std::string& last_token,
                   const nlohmann::detail::exception& error) {
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow)
      return refuse("request: not JSON: number too large for a double: " + excerpt(last_token));
    return refuse("request: not JSON: " + short_parse_error(error.what(), last_token));
  }

  const std::optional<std::string>& problem() const { return problem_; }

 private:
  bool open() {
    if (open_.size() == static_cast<std::size_t>(kDeepestNesting))
      return refuse("request: nested deeper than " + std::to_string(kDeepestNesting) +
                    " levels of arrays and objects (the deepest nesting)");
    open_.emplace_back();
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  bool refuse(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }

  // The library's text without its "[json.exception.parse_error.101] " tag,
  // with the token it quotes ("last read: '...'") cut short. The token is
  // the one the parser reports, so its end is known by its length and not
  // searched for in a text that the token itself may mimic.
  static std::string short_parse_error(std::string_view text, std::string_view token) {
    if (const auto tag_end = text.find("] "); tag_end != std::string_view::npos)
      text.remove_prefix(tag_end + 2);
    constexpr std::string_view kLastRead = "last read: '";
    const auto found = text.find(kLastRead);
    if (found == std::string_view::npos) return std::string(text);
    const std::size_t from = found + kLastRead.size();
    if (text.substr(from, token.size()) != token) return std::string(text.substr(0, found));
    return std::string(text.substr(0, from)) + excerpt(token) +
           std::string(text.substr(from + token.size()));
  }

  // The keys of each open container so far (none for an array).
  std::vector<std::vector<std::string>> open_;
  std::optional<std::string> problem_;
};

// How a byte of a text is written inside a JSON string; bytes of UTF-8
// characters stand as they are.
std::string escaped(char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    default:
      break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte != 0x7F) return std::string(1, c);
  constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                         '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  return std::string("\\u00") + kHex[byte >> 4] + kHex[byte & 0xF];
}

bool continues_character(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string parse_problem(std::string_view line) {
  BoundedChecker checker;
  // Not strict: the parser stops at the end of the request, and what follows
  // it is judged by the request reader, so that a NUL, which the parser takes
  // for the end of its input, cannot hide the rest of the line.
  if (!json::sax_parse(line.begin(), line.end(), &checker, json::input_format_t::json, false))
    return checker.problem().value_or("request: not JSON");
  return "";
}

std::string trailing_characters(std::string_view line, std::size_t from) {
  return "request: trailing characters after the request, from byte " + std::to_string(from + 1) +
         ": " + in_quotes(line.substr(from));
}

std::string excerpt(std::string_view text) {
  if (text.size() <= kLongestExcerpt) return std::string(text);
  std::size_t cut = kLongestExcerpt;
  while (cut > 0 && continues_character(text[cut])) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string in_quotes(std::string_view text) {
  std::string inside;
  std::size_t i = 0;
  while (i < text.size()) {
    // One character at a time: an escape, or all bytes of a UTF-8 character.
    std::size_t next = i + 1;
    while (next < text.size() && continues_character(text[next])) ++next;
    const std::string written =
        next == i + 1 ? escaped(text[i]) : std::string(text.substr(i, next - i));
    if (inside.size() + written.size() > kLongestExcerpt) break;
    inside += written;
    i = next;
  }
  return "\"" + inside + (i < text.size() ? "...\"" : "\"");
}

}  // namespace quillmoor::engine
