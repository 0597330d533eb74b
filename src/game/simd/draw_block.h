// A block of a seeded shuffle's draws below the deck's size, computed before
// their use. SplitMix64's draw k is the mix of the seed plus k steps, so no
// draw waits on the one before, and a processor with 512-bit vectors mixes
// the block eight draws at a time: the wide path. Without it the shuffle
// draws one at a time, as a SeededRandom does; those draws are what the wide
// path is tested against.
#pragma once

#include <array>
#include <cstdint>

namespace quillmoor {

// Room for the 1,000 draws of a shuffle and 88 redraws, where a shuffle makes
// ten on average; any past the block are drawn one at a time.
inline constexpr int kDrawBlockSize = 1088;
using DrawBlock = std::array<std::uint8_t, kDrawBlockSize>;

// Whether the processor has the wide path's instructions (AVX-512 F and DQ).
bool processor_has_wide_path();

// Whether shuffles take the wide path: where the processor has it, unless
// QUILLMOOR_VECTOR_DRAWS was "off" in the environment when first asked, so
// that tests run the draws one at a time on every machine. Fixed from the
// first call on.
bool wide_path_on();

// Writes the first size draws below the deck's size of a generator at state
// into block, in their order, by the wide path, which only a processor that
// has it may call; size is a multiple of 8, at most the block's. False, with
// the block's contents unspecified, where a draw would be rejected.
bool fill_wide(std::uint64_t state, DrawBlock& block, int size);

// fill_wide where the wide path is on; else false, and the draws are made
// one at a time.
inline bool fill_draw_block(std::uint64_t state, DrawBlock& block, int size) {
  return wide_path_on() && fill_wide(state, block, size);
}

}  // namespace quillmoor
