#include "json_fields.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "card_text.h"
#include "request_error.h"
#include "request_parser.h"

namespace quillmoor::engine {

namespace {

[[noreturn]] void fail(std::string_view name, const std::string& problem) {
  throw RequestError(std::string(name) + ": " + problem);
}

// A problem that quotes the value, as the request's line writes it.
[[noreturn]] void fail_quoting(std::string_view name, const std::string& before, const json& value,
                               std::string after = "") {
  throw RequestError(std::string(name) + ": " + before, value, std::move(after));
}

// The integer as 64 bits, or nothing when it is no integer or does not fit.
// The JSON reader keeps non-negative numbers unsigned, so they are narrowed here.
std::optional<std::int64_t> as_int64(const json& value) {
  if (value.is_number_unsigned()) {
    const auto u = value.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return static_cast<std::int64_t>(u);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

}  // namespace

void require_known_fields(const json& object, std::string_view name,
                          std::initializer_list<std::string_view> known) {
  for (const auto& item : object.items()) {
    if (std::find(known.begin(), known.end(), item.key()) == known.end())
      fail(name, "unknown field " + in_quotes(item.key()));
  }
}

const json& require_member(const json& object, std::string_view key, std::string_view name) {
  const auto found = object.find(key);
  if (found == object.end()) fail(name, "missing");
  return *found;
}

int read_int(const json& value, std::string_view name, int lo, int hi) {
  const std::optional<std::int64_t> number = as_int64(value);
  if (!number || *number < lo || *number > hi)
    fail_quoting(name,
                 "must be an integer " + std::to_string(lo) + ".." + std::to_string(hi) + ", got ",
                 value);
  return static_cast<int>(*number);
}

std::uint64_t read_u64(const json& value, std::string_view name, std::uint64_t hi) {
  if (value.is_number_unsigned() && value.get<std::uint64_t>() <= hi)
    return value.get<std::uint64_t>();
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
      static_cast<std::uint64_t>(value.get<std::int64_t>()) <= hi)
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  fail_quoting(name, "must be an integer 0.." + std::to_string(hi) + ", got ", value);
}

bool read_bool(const json& value, std::string_view name) {
  if (!value.is_boolean()) fail_quoting(name, "must be true or false, got ", value);
  return value.get<bool>();
}

TCard read_card(const json& value, std::string_view name) {
  const std::optional<TCard> card =
      value.is_string() ? parse_card(value.get_ref<const std::string&>()) : std::nullopt;
  if (!card)
    fail_quoting(name, "", value, " is no card (a string \"value/suit\", value 3..15, suit 1..4)");
  return *card;
}

const json& read_array(const json& value, std::string_view name, int n) {
  if (!value.is_array()) fail_quoting(name, "must be an array, got ", value);
  if (n >= 0 && value.size() != static_cast<std::size_t>(n))
    fail(name, "must have " + std::to_string(n) + " entries, has " + std::to_string(value.size()));
  return value;
}

std::array<int, kSeats> read_levels(const json& value, std::string_view name) {
  read_array(value, name, kSeats);
  std::array<int, kSeats> levels{};
  for (int seat = 1; seat <= kSeats; ++seat)
    levels[static_cast<std::size_t>(seat - 1)] =
        read_int(value[static_cast<std::size_t>(seat - 1)],
                 std::string(name) + " seat " + std::to_string(seat), 1, 3);
  return levels;
}

}  // namespace quillmoor::engine
