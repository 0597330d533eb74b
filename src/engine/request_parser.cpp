#include "request_parser.h"

#include <optional>
#include <vector>

#include "request_error.h"
#include "request_limits.h"

namespace quillmoor::engine {

namespace {

// The most bytes an error text quotes of one value, so that a huge value
// keeps the reply short.
constexpr std::size_t kLongestExcerpt = 40;

// Builds the request as nlohmann-json's event parser reads it. Every value is
// placed into its parent at once, so nothing is copied; a value deeper than
// the deepest nesting, a duplicate key or one member too many stops the read.
// The parser itself keeps its nesting on a stack of its own, not in recursion.
class BoundedBuilder {
 public:
  explicit BoundedBuilder(json& root) : root_(root) {}

  bool null() { return add(json(nullptr)); }
  bool boolean(bool value) { return add(json(value)); }
  bool number_integer(json::number_integer_t value) { return add(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return add(json(value)); }
  bool number_float(json::number_float_t value, const json::string_t&) { return add(json(value)); }
  bool string(json::string_t& value) { return add(json(std::move(value))); }
  bool binary(json::binary_t&) { return refuse("request: not JSON: binary data"); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(json::string_t& key) {
    json& object = *open_.back();
    if (object.contains(key))
      return refuse("request: key \"" + excerpt(key) + "\" twice in one object");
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
    return refuse("request: not JSON: " + short_parse_error(error.what()));
  }

  const std::optional<std::string>& problem() const { return problem_; }

 private:
  bool add(json value) {
    place(std::move(value));
    return true;
  }

  bool open(json container) {
    if (open_.size() == static_cast<std::size_t>(kDeepestNesting))
      return refuse("request: nested deeper than " + std::to_string(kDeepestNesting) +
                    " levels of arrays and objects (the deepest nesting)");
    open_.push_back(&place(std::move(container)));
    return true;
  }

  bool close() {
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
  // and the token it quotes ("last read: '...'") cut short.
  static std::string short_parse_error(std::string_view text) {
    if (const auto tag_end = text.find("] "); tag_end != std::string_view::npos)
      text.remove_prefix(tag_end + 2);
    constexpr std::string_view kLastRead = "last read: '";
    const auto token = text.find(kLastRead);
    if (token == std::string_view::npos) return std::string(text);
    const std::size_t from = token + kLastRead.size();
    auto to = text.find("'; expected ", from);
    if (to == std::string_view::npos) to = text.rfind('\'');
    if (to == std::string_view::npos || to < from) to = text.size();
    return std::string(text.substr(0, from)) + excerpt(text.substr(from, to - from)) +
           std::string(text.substr(to));
  }

  json& root_;
  std::vector<json*> open_;
  std::string key_;
  std::optional<std::string> problem_;
};

constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skip_space(std::string_view text, std::size_t i) {
  while (i < text.size() && is_space(text[i])) ++i;
  return i;
}

// The end of the string that opens at `i`. The line is valid JSON here.
std::size_t string_end(std::string_view text, std::size_t i) {
  for (++i; i < text.size() && text[i] != '"'; ++i)
    if (text[i] == '\\') ++i;
  return i + 1;
}

// The end of a number or of true, false or null.
std::size_t scalar_end(std::string_view text, std::size_t i) {
  while (i < text.size() && !is_space(text[i]) && text[i] != ',' && text[i] != ']' &&
         text[i] != '}')
    ++i;
  return i;
}

// The end of the value that starts at `i`, or any place past `i + enough`
// when the value is longer than that.
std::size_t value_end(std::string_view text, std::size_t i, std::size_t enough) {
  if (text[i] != '{' && text[i] != '[')
    return text[i] == '"' ? string_end(text, i) : scalar_end(text, i);
  int depth = 0;
  const std::size_t start = i;
  while (i < text.size() && i - start <= enough) {
    const char c = text[i];
    if (c == '"') {
      i = string_end(text, i);
      continue;
    }
    if (c == '{' || c == '[') ++depth;
    if ((c == '}' || c == ']') && --depth == 0) return i + 1;
    ++i;
  }
  return i;
}

// Where the n-th value of the line in document order starts (the request
// itself is value 0); keys are not values.
std::optional<std::size_t> value_start(std::string_view text, std::size_t n) {
  std::vector<bool> in_object;
  bool key_next = false;
  std::size_t seen = 0;
  for (std::size_t i = skip_space(text, 0); i < text.size(); i = skip_space(text, i)) {
    const char c = text[i];
    if (c == ',' || c == ':') {
      key_next = c == ',' && !in_object.empty() && in_object.back();
      ++i;
    } else if (c == '}' || c == ']') {
      in_object.pop_back();
      ++i;
    } else if (c == '"' && key_next) {
      key_next = false;
      i = string_end(text, i);
    } else if (seen++ == n) {
      return i;
    } else if (c == '{' || c == '[') {
      in_object.push_back(c == '{');
      key_next = c == '{';
      ++i;
    } else {
      i = c == '"' ? string_end(text, i) : scalar_end(text, i);
    }
  }
  return std::nullopt;
}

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

}  // namespace

json parse_request(std::string_view line) {
  json request;
  BoundedBuilder builder(request);
  if (!json::sax_parse(line.begin(), line.end(), &builder))
    throw RequestError(builder.problem().value_or("request: not JSON"));
  return request;
}

std::string quote_from_line(std::string_view line, const json& request, const json& value) {
  std::size_t index = 0;
  if (!count_until(request, value, index)) return "a value";
  const std::optional<std::size_t> start = value_start(line, index);
  if (!start) return "a value";
  const std::size_t end = value_end(line, *start, kLongestExcerpt);
  return excerpt(line.substr(*start, end - *start));
}

std::string excerpt(std::string_view text) {
  if (text.size() <= kLongestExcerpt) return std::string(text);
  // Cut before a character, never inside one of several UTF-8 bytes.
  std::size_t cut = kLongestExcerpt;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

}  // namespace quillmoor::engine
