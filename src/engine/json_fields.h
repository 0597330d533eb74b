// Reading the fields of a request. Each reader checks type and range and
// throws RequestError naming the field; nothing is converted silently.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/card.h"
#include "game/card_bits.h"
#include "game/types.h"
#include "request_reader.h"

namespace quillmoor::engine {

// The name of a field as an error text writes it, such as "position.hands
// seat 2 slot 5": its words and numbers are kept apart and joined only when
// an error names the field, so that reading a field that is right costs
// nothing. The words, and a name that a longer one was made from, must
// outlive the name.
class FieldName {
 public:
  // A plain name, such as "seed", stands for itself.
  FieldName(std::string_view base) : word_(base) {}  // NOLINT(google-explicit-constructor)
  FieldName(const char* base) : word_(base) {}       // NOLINT(google-explicit-constructor)
  // The member `key` of the field `base`: "position", "hands" stands for
  // "position.hands".
  FieldName(std::string_view base, std::string_view key) : word_(base), key_(key) {}

  // This name followed by a word and a number: " seat ", 2.
  FieldName with(std::string_view word, int number) const { return {this, word, number}; }

  std::string text() const;

 private:
  FieldName(const FieldName* before, std::string_view word, int number)
      : before_(before), word_(word), number_(number) {}

  const FieldName* before_ = nullptr;
  std::string_view word_;
  std::string_view key_;
  int number_ = 0;
};

// Rejects fields other than the known ones, so that a misspelt optional
// field is reported instead of quietly taking its default.
void require_known_fields(const JsonValue& object, const FieldName& name,
                          std::initializer_list<std::string_view> known);

// The member `key` of `object`; throws when it is missing.
const JsonValue& require_member(const JsonValue& object, std::string_view key,
                                const FieldName& name);

// An integer in lo..hi.
int read_int(const JsonValue& value, const FieldName& name, int lo, int hi);
std::uint64_t read_u64(const JsonValue& value, const FieldName& name,
                       std::uint64_t hi = UINT64_MAX);
bool read_bool(const JsonValue& value, const FieldName& name);
CardCode read_card(const JsonValue& value, const FieldName& name);
// An array of exactly `n` elements (any n when n is negative).
const JsonValue& read_array(const JsonValue& value, const FieldName& name, int n = -1);

// The computer player's strategies for seats 1..4: an array of four integers
// 1..4, or every seat at strategy 1 where the member is missing (value is null).
std::array<int, kSeats> read_strategies(const JsonValue* value, const FieldName& name);

}  // namespace quillmoor::engine
