// Seeds of the seeded generator chosen by what their deal gives.
#pragma once

#include <cstdint>

namespace quillmoor::testing {

// The first seed whose deal gives the first turn to `starter`.
std::uint64_t seed_with_starter(int starter);

}  // namespace quillmoor::testing
