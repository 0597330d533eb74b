// Reading one request line into a flat table of its values, in document
// order, kept from line to line: no tree is built and, once the table has
// grown to the largest request, nothing is allocated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::engine {

// One value of a request line. The values inside an array or an object
// follow it in the table, each followed by the values inside it.
struct JsonValue {
  enum class Kind : std::uint8_t {
    null,
    boolean,
    integer,
    unsigned_integer,
    floating,
    string,
    array,
    object
  };

  Kind kind = Kind::null;
  bool flag = false;                   // a boolean's value
  std::uint32_t begin = 0;             // where the value starts in the line
  std::uint32_t end = 0;               // and where it ends
  std::uint32_t size = 0;              // the elements of an array, the members of an object
  std::uint32_t inner = 0;             // the values inside an array or object, at any depth
  std::int64_t integer = 0;            // a negative integer
  std::uint64_t unsigned_integer = 0;  // an integer that is not negative
  std::string_view text;               // a string, its escapes decoded
  std::string_view key;                // the key of a member of an object

  bool is_object() const { return kind == Kind::object; }
  bool is_array() const { return kind == Kind::array; }
  bool is_string() const { return kind == Kind::string; }
  bool is_boolean() const { return kind == Kind::boolean; }

  // The first value inside, and the value after this one and all inside it.
  const JsonValue* first() const { return this + 1; }
  const JsonValue* next() const { return this + 1 + inner; }
  // The member with the key, or null.
  const JsonValue* find(std::string_view name) const;
};

class RequestReader {
 public:
  enum class Reading {
    read,      // the line is one JSON value, after a UTF-8 byte order mark if it has one
    trailing,  // the value is followed by more than spaces and tabs, from trailing_from()
    refused,   // the line is not JSON or passes a bound; parse_problem() tells which
  };

  // Reads the line, whose bytes must outlive the values.
  Reading read(std::string_view line);

  // The line's value, after a read that read it; valid until the next read.
  const JsonValue& root() const { return values_.front(); }
  // Where the bytes after the value begin, after a read that found them.
  std::size_t trailing_from() const { return trailing_from_; }

 private:
  // The string that opens at `at`, which is moved past it; a view without
  // data when it is not JSON.
  std::string_view read_string(std::size_t& at);
  bool read_number(std::size_t& at, JsonValue& value);
  // Whether the object at `object`, which has `members` so far, may take
  // one more with this key.
  bool add_key(std::uint32_t object, std::uint32_t members, std::string_view key);

  std::string_view line_;
  std::size_t trailing_from_ = 0;
  std::vector<JsonValue> values_;
  std::string decoded_;       // strings whose escapes were decoded
  std::string float_digits_;  // a number of a fraction or exponent, for strtod
};

}  // namespace quillmoor::engine
