/*
 * Turns the request's parsed values into checked integers, flags, cards and arrays, or throws a
 * RequestError that begins with the field's name. Callers hand the name down as a FieldName, whose
 * text is put together only once one of the two fail helpers needs it. Objects and arrays are
 * walked from first() through next(), counted by their size.
 */
#include "json_fields.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "card_text.h"
#include "game/expert.h"
#include "request_error.h"
#include "request_parser.h"

namespace quillmoor::engine {

namespace {

[[noreturn]] void fail(const FieldName& name, const std::string& problem) {
  throw RequestError(name.text() + ": " + problem);
}

// A problem that quotes the value, as the request's line writes it.
[[noreturn]] void fail_quoting(const FieldName& name, const std::string& before,
                               const JsonValue& value, std::string after = "") {
  // The error carries the value itself, not its text, because the request line is not at hand
  // here. Whoever catches it cuts the bytes from begin to end out of the line, so the parsed value
  // must still exist then.
  throw RequestError(name.text() + ": " + before, value, std::move(after));
}

// The integer as 64 bits, or nothing when it is no integer or does not fit.
std::optional<std::int64_t> as_int64(const JsonValue& value) {
  // An unsigned value above 9223372036854775807 gives nothing instead of wrapping to a negative
  // number.
  if (value.kind == JsonValue::Kind::unsigned_integer) {
    if (value.unsigned_integer >
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(value.unsigned_integer);
  }
  if (value.kind == JsonValue::Kind::integer) return value.integer;
  return std::nullopt;
}

}  // namespace

// Works back to the plain name through before_, then appends each word and number on the way out:
// "position" and "hands", with " seat " 2 and " slot " 5, gives "position.hands seat 2 slot 5". A
// key occurs only in the first part, a number only in later ones.
std::string FieldName::text() const {
  if (before_ == nullptr)
    return key_.empty() ? std::string(word_) : std::string(word_) + '.' + std::string(key_);
  return before_->text() + std::string(word_) + std::to_string(number_);
}

void require_known_fields(const JsonValue& object, const FieldName& name,
                          std::initializer_list<std::string_view> known) {
  const JsonValue* member = object.first();
  // The count ends the walk, so an empty object never has its member pointer read.
  for (std::uint32_t i = 0; i < object.size; ++i, member = member->next())
    if (std::find(known.begin(), known.end(), member->key) == known.end())
      fail(name, "unknown field " + in_quotes(member->key));
}

const JsonValue& require_member(const JsonValue& object, std::string_view key,
                                const FieldName& name) {
  const JsonValue* found = object.find(key);
  if (found == nullptr) fail(name, "missing");
  return *found;
}

int read_int(const JsonValue& value, const FieldName& name, int lo, int hi) {
  const std::optional<std::int64_t> number = as_int64(value);
  // The range is tested in 64 bits before the value is narrowed: for 1..4, 4294967297 is refused,
  // where a cast made first could turn it into 1.
  if (!number || *number < lo || *number > hi)
    fail_quoting(name,
                 "must be an integer " + std::to_string(lo) + ".." + std::to_string(hi) + ", got ",
                 value);
  return static_cast<int>(*number);
}

std::uint64_t read_u64(const JsonValue& value, const FieldName& name, std::uint64_t hi) {
  if (value.kind == JsonValue::Kind::unsigned_integer && value.unsigned_integer <= hi)
    return value.unsigned_integer;
  // A whole number can arrive in either kind. The sign is tested before the cast, which would turn
  // -1 into 18446744073709551615.
  if (value.kind == JsonValue::Kind::integer && value.integer >= 0 &&
      static_cast<std::uint64_t>(value.integer) <= hi)
    return static_cast<std::uint64_t>(value.integer);
  fail_quoting(name, "must be an integer 0.." + std::to_string(hi) + ", got ", value);
}

bool read_bool(const JsonValue& value, const FieldName& name) {
  if (!value.is_boolean()) fail_quoting(name, "must be true or false, got ", value);
  return value.flag;
}

CardCode read_card(const JsonValue& value, const FieldName& name) {
  // A value that is not a string is never parsed, so the number 31 and the string "31" end in the
  // same error.
  const std::optional<CardCode> code = value.is_string() ? parse_card(value.text) : std::nullopt;
  if (!code)
    fail_quoting(name, "", value, " is no card (a string \"value/suit\", value 3..15, suit 1..4)");
  return *code;
}

const JsonValue& read_array(const JsonValue& value, const FieldName& name, int n) {
  if (!value.is_array()) fail_quoting(name, "must be an array, got ", value);
  // A negative n skips this test, while 0 demands an empty array. The error gives the two counts
  // instead of quoting the whole array.
  if (n >= 0 && value.size != static_cast<std::uint32_t>(n))
    fail(name, "must have " + std::to_string(n) + " entries, has " + std::to_string(value.size));
  return value;
}

std::array<int, kSeats> read_strategies(const JsonValue* value, const FieldName& name) {
  if (value == nullptr) return {1, 1, 1, 1};
  read_array(*value, name, kSeats);
  std::array<int, kSeats> strategies{};
  const JsonValue* strategy = value->first();
  // The length was checked above, so next() can be followed once per seat. Seats count from 1 and
  // the array from 0: seat 3 is stored at index 2.
  for (int seat = 1; seat <= kSeats; ++seat, strategy = strategy->next())
    strategies[static_cast<std::size_t>(seat - 1)] =
        read_int(*strategy, name.with(" seat ", seat), 1, kExpertLevel);
  return strategies;
}

}  // namespace quillmoor::engine
