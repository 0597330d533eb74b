// A seeded shuffle's draws taken from a block computed before them (see
// simd/draw_block.h), and only their use, the redraws and the exchanges, one
// by one.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "random_source.h"
#include "simd/draw_block.h"

namespace quillmoor {

// Draws below the deck's size, the only bound a shuffle draws below, taken
// from a block and past it one at a time: the same draws, in the same order,
// as a SeededRandom at the same state gives. Kept in a local, its counters
// stay in registers, where the members of an object that a call has seen
// would be stored again at every draw.
class BlockDraws {
 public:
  BlockDraws(std::uint64_t state, DrawBlock& block, int size = kDrawBlockSize)
      : block_(block),
        start_(state),
        size_(fill_draw_block(state, block, size) ? size : 0),
        beyond_(state + static_cast<std::uint64_t>(size_) * kSplitMixStep) {}

  // Whether the block was computed: not where it was empty or one of its
  // draws would be rejected, which leaves every draw to be made one at a time.
  bool from_block() const { return size_ > 0; }

  std::uint32_t below(std::uint32_t bound) {
    assert(bound == kDeckSize);
    if (next_ < size_) return block_[static_cast<std::size_t>(next_++)];
    ++next_;
    return beyond_.below(bound);
  }

  // The next table.size() draws below the deck's size, in their order.
  template <std::size_t N>
  void draw_below_deck(std::array<std::uint8_t, N>& table) {
    const int in_block = std::clamp(size_ - next_, 0, static_cast<int>(N));
    if (in_block > 0) {
      std::memcpy(table.data(), block_.data() + next_, static_cast<std::size_t>(in_block));
      next_ += in_block;
    }
    for (std::size_t i = static_cast<std::size_t>(in_block); i < N; ++i)
      table[i] = static_cast<std::uint8_t>(below(kDeckSize));
  }

  // The generator's state after the draws taken.
  std::uint64_t state() const {
    return next_ <= size_ ? start_ + static_cast<std::uint64_t>(next_) * kSplitMixStep
                          : beyond_.state();
  }

 private:
  const DrawBlock& block_;
  std::uint64_t start_;
  int size_;
  int next_ = 0;
  SeededRandom beyond_;
};

}  // namespace quillmoor
