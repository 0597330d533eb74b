#include "request_parser.h"

#include <array>
#include <iterator>
#include <optional>

#include "request_error.h"
#include "request_limits.h"

namespace quillmoor::engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skip_space(std::string_view text, std::size_t i) {
  while (i < text.size() && is_space(text[i])) ++i;
  return i;
}

constexpr bool is_number_byte(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The line as the parser reads it, one byte at a time, counting the bytes it
// has taken: when the parser reports a value, the count is where its last
// token ends (a number's end is found again, as the parser reads one byte
// past it).
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, std::size_t* taken) : at_(at), taken_(taken) {}

  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    ++*taken_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) {
    return a.at_ == b.at_;
  }

 private:
  const char* at_;
  std::size_t* taken_;
};

// Builds the request as nlohmann-json's event parser reads it, with the place
// of every value in the line. Every value is placed into its parent at once,
// so nothing is copied; a value deeper than the deepest nesting, a duplicate
// key or one member too many stops the read. The parser itself keeps its
// nesting on a stack of its own, not in recursion.
class BoundedBuilder {
 public:
  BoundedBuilder(std::string_view line, const std::size_t& taken, ParsedRequest& parsed)
      : line_(line),
        taken_(taken),
        root_(parsed.request),
        places_(parsed.places),
        after_(line.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

  bool null() { return add(json(nullptr), taken_); }
  bool boolean(bool value) { return add(json(value), taken_); }
  bool number_integer(json::number_integer_t value) { return add_number(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return add_number(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return add_number(json(value));
  }
  bool string(json::string_t& value) { return add(json(std::move(value)), taken_); }
  bool binary(json::binary_t&) { return refuse("request: not JSON: binary data"); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(json::string_t& key) {
    after_ = taken_;
    json& object = *open_.back();
    if (object.contains(key))
      return refuse("request: key " + in_quotes(key) + " twice in one object");
    if (object.size() == kMostMembers)
      return refuse("request: an object with more than " + std::to_string(kMostMembers) +
                    " members (the most an object of a request may have)");
    // The members' keys are const, so a growing object would copy each
    // member, deep, to its new place; room for all of them is made at once.
    if (object.empty()) object.get_ref<json::object_t&>().reserve(kMostMembers);
    key_ = std::move(key);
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
  // Where the next value's token starts: past the white space and the one
  // ',' or ':' that may stand between the last token and it.
  std::size_t token_start() const {
    std::size_t i = skip_space(line_, after_);
    if (i < line_.size() && (line_[i] == ',' || line_[i] == ':')) i = skip_space(line_, i + 1);
    return i;
  }

  bool add(json value, std::size_t end) {
    places_.emplace_back(token_start(), end);
    after_ = end;
    place(std::move(value));
    return true;
  }

  bool add_number(json value) {
    std::size_t end = token_start();
    while (end < line_.size() && is_number_byte(line_[end])) ++end;
    return add(std::move(value), end);
  }

  bool open(json container) {
    if (open_.size() == static_cast<std::size_t>(kDeepestNesting))
      return refuse("request: nested deeper than " + std::to_string(kDeepestNesting) +
                    " levels of arrays and objects (the deepest nesting)");
    open_places_.push_back(places_.size());
    places_.emplace_back(taken_ - 1, line_.size());
    after_ = taken_;
    open_.push_back(&place(std::move(container)));
    return true;
  }

  bool close() {
    places_[open_places_.back()].second = taken_;
    open_places_.pop_back();
    after_ = taken_;
    open_.pop_back();
    return true;
  }

  // The parent is the innermost open container; nothing is added to its
  // ancestors while it is open, so the pointers to them stay valid.
  json& place(json value) {
    if (open_.empty()) return root_ = std::move(value);
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    return parent.emplace(std::move(key_), std::move(value)).first.value();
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

  std::string_view line_;
  const std::size_t& taken_;
  json& root_;
  std::vector<std::pair<std::size_t, std::size_t>>& places_;
  std::size_t after_;  // where the last token ended
  std::vector<json*> open_;
  std::vector<std::size_t> open_places_;
  std::string key_;
  std::optional<std::string> problem_;
};

// The number of `target` among the values of `node` in document order; the
// depth is bounded by the parser, and so is this recursion.
bool count_until(const json& node, const json& target, std::size_t& index) {
  if (&node == &target) return true;
  ++index;
  if (node.is_structured())
    for (const json& child : node)
      if (count_until(child, target, index)) return true;
  return false;
}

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

ParsedRequest parse_request(std::string_view line) {
  ParsedRequest parsed;
  std::size_t taken = 0;
  BoundedBuilder builder(line, taken, parsed);
  const CountingIterator first(line.data(), &taken);
  const CountingIterator last(line.data() + line.size(), &taken);
  // Not strict: the parser stops at the end of the request, and what follows
  // it is judged here, so that a NUL, which the parser takes for the end of
  // the input, cannot hide the rest of the line.
  if (!json::sax_parse(first, last, &builder, json::input_format_t::json, false))
    throw RequestError(builder.problem().value_or("request: not JSON"));
  const std::size_t end = parsed.places.front().second;
  if (const std::size_t rest = skip_space(line, end); rest < line.size())
    throw RequestError("request: trailing characters after the request, from byte " +
                       std::to_string(rest + 1) + ": " + in_quotes(line.substr(rest)));
  return parsed;
}

std::string quote_from_line(std::string_view line, const ParsedRequest& parsed, const json& value) {
  std::size_t index = 0;
  if (!count_until(parsed.request, value, index) || index >= parsed.places.size()) return "a value";
  const auto [begin, end] = parsed.places[index];
  return excerpt(line.substr(begin, end - begin));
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
