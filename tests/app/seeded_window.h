// The seed of quillmoor-seeded-window, the window that the Orca check runs:
// its first deal, played by the check's keys, gives the check everything it
// listens for, which a deal from the clock may not (a game need not bring
// any seat down to one card).
//
// Found by playing the check's keys in the window under offscreen for seeds
// from 1 up (orca_check_path_test.cpp plays them, and names the first seed
// that suits when this one no longer does): 64 is the first whose game runs
// to its winner with a computer seat at one card as a turn of the human's
// begins, where the human lays a pair as its own set and, later, singles
// where P is refused, all in at most 100 keys.
#pragma once

#include <cstdint>

namespace quillmoor::testing {

inline constexpr std::uint64_t kSeededWindowSeed = 64;

}  // namespace quillmoor::testing
