// The shuffle's source of uniform integers. The program reseeds it from the
// clock before every shuffle; tests and self-play seed it once.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "types.h"

namespace quillmoor {

inline constexpr int kExchanges = 500;

// What SplitMix64 adds to its state before each draw.
inline constexpr std::uint64_t kSplitMixStep = 0x9E3779B97F4A7C15ULL;

// Deck positions counted from 0: entry k names the position whose record the
// shuffle moves to position k.
using DeckPositions = std::array<std::uint8_t, kDeckSize>;

// Every draw of one shuffle, in their order: the first table, then the second,
// each entry drawn again while it equals its partner in the first. Exchange i
// needs only the two entries i, so exchange(a, b) is called as soon as its
// second position is drawn.
template <class Source, class Exchange>
void draw_exchanges(Source& source, Exchange exchange) {
  std::array<std::uint8_t, kExchanges> first;
  // A source that holds its draws already made may hand the table over at once.
  if constexpr (requires { source.draw_below_deck(first); })
    source.draw_below_deck(first);
  else
    for (auto& a : first) a = static_cast<std::uint8_t>(source.below(kDeckSize));
  for (const std::uint8_t a : first) {
    std::uint8_t b;
    do {
      b = static_cast<std::uint8_t>(source.below(kDeckSize));
    } while (b == a);
    exchange(a, b);
  }
}

// The exchanges, each of which may wait on the one before, run under the
// draws instead of after them. They are made on a local copy: byte stores
// through the caller's table might alias the source's state and force a store
// and reload of it on every draw.
template <class Source>
void shuffle_positions(Source& source, DeckPositions& positions) {
  DeckPositions exchanged = positions;
  draw_exchanges(source, [&exchanged](std::uint8_t a, std::uint8_t b) {
    std::swap(exchanged[a], exchanged[b]);
  });
  positions = exchanged;
}

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called at the start of every shuffle.
  virtual void seed_for_shuffle() = 0;
  // A uniformly drawn integer in 0..bound-1; bound is at least 1.
  virtual std::uint32_t below(std::uint32_t bound) = 0;
  // Draws one shuffle through below() and makes its exchanges on positions.
  // A source may draw it in one call of its own, with the same results, to
  // save a call per draw.
  virtual void shuffle_positions(DeckPositions& positions) {
    quillmoor::shuffle_positions(*this, positions);
  }
};

// SplitMix64 with rejection sampling: the same seed gives the same draws with
// every compiler and standard library.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  // A seeded sequence runs on across games, so self-play deals differ per game.
  void seed_for_shuffle() override {}
  std::uint32_t below(std::uint32_t bound) override;
  // Draws a block of the shuffle at once where the processor can.
  void shuffle_positions(DeckPositions& positions) override;
  std::uint64_t next();
  std::uint64_t state() const { return state_; }

 private:
  std::uint64_t state_;
};

// Reseeded from the time of day, to the millisecond, at every shuffle.
class ClockRandom : public RandomSource {
 public:
  void seed_for_shuffle() override;
  std::uint32_t below(std::uint32_t bound) override { return generator_.below(bound); }
  void shuffle_positions(DeckPositions& positions) override {
    generator_.shuffle_positions(positions);
  }

 private:
  SeededRandom generator_{0};
};

// SplitMix64's output function: every bit of the result depends on every bit
// of z, and distinct z give distinct results.
constexpr std::uint64_t mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

inline std::uint64_t SeededRandom::next() {
  state_ += kSplitMixStep;
  return mix64(state_);
}

namespace detail {

// The first draw below the largest multiple of the bound, reduced by it, so
// that every result is equally likely.
template <class Draw>
std::uint32_t remainder_of_accepted(Draw draw_next, std::uint64_t bound) {
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t draw = draw_next();
  while (draw >= limit) draw = draw_next();
  return static_cast<std::uint32_t>(draw % bound);
}

}  // namespace detail

inline std::uint32_t SeededRandom::below(std::uint32_t bound) {
  const auto draw_next = [this] { return next(); };
  // The shuffle draws a thousand times per deal below the deck's size; as a
  // constant, its two divisions compile to multiplications.
  if (bound == kDeckSize) return detail::remainder_of_accepted(draw_next, kDeckSize);
  return detail::remainder_of_accepted(draw_next, bound);
}

}  // namespace quillmoor
