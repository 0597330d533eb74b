#include "request_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "request_limits.h"
#include "utf8.h"

namespace quillmoor::engine {

// The grammar and the numbers are nlohmann-json's, which reads every line
// that this reader refuses, to tell what is wrong with it: a line is read
// here exactly when it reads there, and its values are the same.
namespace {

constexpr bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Four hex digits at `at`, or -1.
int hex4(std::string_view text, std::size_t at) {
  if (text.size() - at < 4) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return -1;
    value = value * 16 + digit;
  }
  return value;
}

// What read_string returns for a string that is not JSON.
constexpr std::string_view kNoString;

}  // namespace

const JsonValue* JsonValue::find(std::string_view name) const {
  const JsonValue* member = first();
  for (std::uint32_t i = 0; i < size; ++i, member = member->next())
    if (member->key == name) return member;
  return nullptr;
}

std::string_view RequestReader::read_string(std::size_t& at) {
  const std::string_view line = line_;
  const std::size_t start = ++at;
  // Most strings hold no escape and no byte past ASCII: they are the line's own bytes.
  while (at < line.size()) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte == '"') {
      ++at;
      return line.substr(start, at - 1 - start);
    }
    if (byte == '\\' || byte < 0x20 || byte >= 0x80) break;
    ++at;
  }
  const std::size_t from = decoded_.size();
  decoded_.append(line.data() + start, at - start);
  while (at < line.size()) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte == '"') {
      ++at;
      return std::string_view(decoded_).substr(from);
    }
    if (byte < 0x20) return kNoString;
    if (byte >= 0x80) {
      const int length = utf8_sequence(line, at);
      if (length <= 0) return kNoString;
      decoded_.append(line.data() + at, static_cast<std::size_t>(length));
      at += static_cast<std::size_t>(length);
      continue;
    }
    if (byte != '\\') {
      decoded_ += static_cast<char>(byte);
      ++at;
      continue;
    }
    if (++at == line.size()) return kNoString;
    const char escaped = line[at++];
    switch (escaped) {
      case '"':
      case '\\':
      case '/':
        decoded_ += escaped;
        break;
      case 'b':
        decoded_ += '\b';
        break;
      case 'f':
        decoded_ += '\f';
        break;
      case 'n':
        decoded_ += '\n';
        break;
      case 'r':
        decoded_ += '\r';
        break;
      case 't':
        decoded_ += '\t';
        break;
      case 'u': {
        const int unit = hex4(line, at);
        if (unit < 0) return kNoString;
        at += 4;
        std::uint32_t point = static_cast<std::uint32_t>(unit);
        if (point >= 0xDC00 && point <= 0xDFFF) return kNoString;
        if (point >= 0xD800 && point <= 0xDBFF) {
          if (line.size() - at < 2 || line[at] != '\\' || line[at + 1] != 'u') return kNoString;
          const int low = hex4(line, at + 2);
          if (low < 0xDC00 || low > 0xDFFF) return kNoString;
          at += 6;
          point = 0x10000 + ((point - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
        }
        append_utf8(decoded_, point);
        break;
      }
      default:
        return kNoString;
    }
  }
  return kNoString;
}

bool RequestReader::read_number(std::size_t& at, JsonValue& value) {
  const std::string_view line = line_;
  const std::size_t start = at;
  const bool negative = line[at] == '-';
  if (negative) ++at;
  if (at < line.size() && line[at] == '0') {
    ++at;
  } else if (at < line.size() && is_digit(line[at])) {
    while (at < line.size() && is_digit(line[at])) ++at;
  } else {
    return false;
  }
  bool whole = true;
  if (at < line.size() && line[at] == '.') {
    whole = false;
    if (++at == line.size() || !is_digit(line[at])) return false;
    while (at < line.size() && is_digit(line[at])) ++at;
  }
  if (at < line.size() && (line[at] == 'e' || line[at] == 'E')) {
    whole = false;
    if (++at < line.size() && (line[at] == '+' || line[at] == '-')) ++at;
    if (at == line.size() || !is_digit(line[at])) return false;
    while (at < line.size() && is_digit(line[at])) ++at;
  }
  const char* first = line.data() + start;
  const char* last = line.data() + at;
  if (whole) {
    // An integer too large for 64 bits is read as a double, as it is there.
    if (negative) {
      value.kind = JsonValue::Kind::integer;
      if (std::from_chars(first, last, value.integer).ec == std::errc{}) return true;
    } else {
      value.kind = JsonValue::Kind::unsigned_integer;
      if (std::from_chars(first, last, value.unsigned_integer).ec == std::errc{}) return true;
    }
  }
  value.kind = JsonValue::Kind::floating;
  float_digits_.assign(first, last);
  return std::isfinite(std::strtod(float_digits_.c_str(), nullptr));
}

bool RequestReader::add_key(std::uint32_t object, std::uint32_t members, std::string_view key) {
  if (members == kMostMembers) return false;
  // The members so far follow the object in the table; it is still open, but
  // theirs are closed, so their `inner` counts are final.
  const JsonValue* member = &values_[object] + 1;
  for (std::uint32_t i = 0; i < members; ++i, member = member->next())
    if (member->key == key) return false;
  return true;
}

RequestReader::Reading RequestReader::read(std::string_view line) {
  line_ = line;
  values_.clear();
  decoded_.clear();
  // Decoded strings are never longer than their text: views into them stay valid.
  decoded_.reserve(line.size());

  std::size_t at = 0;
  // A UTF-8 byte order mark is skipped; a line that starts as one must be one.
  if (!line.empty() && static_cast<unsigned char>(line[0]) == 0xEF) {
    if (line.substr(0, 3) != "\xEF\xBB\xBF") return Reading::refused;
    at = 3;
  }
  const auto skip_space = [&] {
    while (at < line.size() && is_space(line[at])) ++at;
  };

  std::array<std::uint32_t, kDeepestNesting> open{};   // the open containers
  std::array<char, kDeepestNesting> closing{};         // and the bracket that closes each
  std::array<std::uint32_t, kDeepestNesting> sizes{};  // and the values each holds so far
  int depth = 0;
  std::string_view key;
  bool want_key = false;
  for (;;) {
    skip_space();
    if (at == line.size()) return Reading::refused;
    if (want_key) {
      if (line[at] != '"') return Reading::refused;
      key = read_string(at);
      if (key.data() == nullptr || !add_key(open[depth - 1], sizes[depth - 1], key))
        return Reading::refused;
      skip_space();
      if (at == line.size() || line[at] != ':') return Reading::refused;
      ++at;
      want_key = false;
      continue;
    }
    const auto index = static_cast<std::uint32_t>(values_.size());
    JsonValue& value = values_.emplace_back();
    value.begin = static_cast<std::uint32_t>(at);
    value.key = key;
    key = {};
    if (depth > 0) ++sizes[depth - 1];
    const char c = line[at];
    bool closed = true;  // the value is whole: a scalar, or an empty container
    if (c == '{' || c == '[') {
      if (depth == kDeepestNesting) return Reading::refused;
      value.kind = c == '{' ? JsonValue::Kind::object : JsonValue::Kind::array;
      ++at;
      skip_space();
      if (at < line.size() && line[at] == (c == '{' ? '}' : ']')) {
        ++at;
      } else {
        closing[depth] = c == '{' ? '}' : ']';
        sizes[depth] = 0;
        open[depth++] = index;
        want_key = c == '{';
        closed = false;
      }
    } else if (c == '"') {
      value.kind = JsonValue::Kind::string;
      value.text = read_string(at);
      if (value.text.data() == nullptr) return Reading::refused;
    } else if (c == '-' || is_digit(c)) {
      if (!read_number(at, value)) return Reading::refused;
    } else if (line.substr(at, 4) == "true" || line.substr(at, 5) == "false") {
      value.kind = JsonValue::Kind::boolean;
      value.flag = c == 't';
      at += value.flag ? 4 : 5;
    } else if (line.substr(at, 4) == "null") {
      at += 4;
    } else {
      return Reading::refused;
    }
    if (!closed) continue;
    values_[index].end = static_cast<std::uint32_t>(at);
    // After a whole value: a comma and the next, or the end of its
    // container, and so on out.
    for (;;) {
      if (depth == 0) {
        // After the request only spaces and tabs: the line end is not part of
        // the line, so a CR here is a byte of its own.
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        trailing_from_ = at;
        return at == line.size() ? Reading::read : Reading::trailing;
      }
      skip_space();
      if (at == line.size()) return Reading::refused;
      if (line[at] == ',') {
        ++at;
        want_key = closing[depth - 1] == '}';
        break;
      }
      if (line[at] != closing[depth - 1]) return Reading::refused;
      ++at;
      JsonValue& container = values_[open[depth - 1]];
      container.end = static_cast<std::uint32_t>(at);
      container.size = sizes[depth - 1];
      container.inner = static_cast<std::uint32_t>(values_.size() - open[depth - 1] - 1);
      --depth;
    }
  }
}

}  // namespace quillmoor::engine
