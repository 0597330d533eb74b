// Reading the fields of a request. Each reader checks type and range and
// throws RequestError naming the field; nothing is converted silently.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine_json.h"
#include "game/card.h"
#include "game/types.h"

namespace quillmoor::engine {

// Rejects fields other than the known ones, so that a misspelt optional
// field is reported instead of quietly taking its default.
void require_known_fields(const json& object, std::string_view name,
                          std::initializer_list<std::string_view> known);

// The member `key` of `object`; throws when it is missing.
const json& require_member(const json& object, std::string_view key, std::string_view name);

// An integer in lo..hi; `name` is the field's path for the error text.
int read_int(const json& value, std::string_view name, int lo, int hi);
std::uint64_t read_u64(const json& value, std::string_view name, std::uint64_t hi = UINT64_MAX);
bool read_bool(const json& value, std::string_view name);
TCard read_card(const json& value, std::string_view name);
// An array of exactly `n` elements (any n when n is negative).
const json& read_array(const json& value, std::string_view name, int n = -1);

// The computer levels of seats 1..4: an array of four integers 1..3.
std::array<int, kSeats> read_levels(const json& value, std::string_view name);

}  // namespace quillmoor::engine
