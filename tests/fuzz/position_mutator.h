// A structure-aware edit of an engine request for the line fuzzer: the
// position it carries is changed as no game could change it (cards swapped
// between hands or between held and played, the counters, the seat to move,
// the set to beat and whether it was led, a winner made), and the line may be
// wrapped in the bytes that once broke the engine (a byte order mark, a NUL,
// a CR, junk after it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor::fuzz {

// The edited line, or nothing when `input` is no request with a position.
std::optional<std::string> mutate_position(std::string_view input, std::uint64_t seed);

}  // namespace quillmoor::fuzz
