// The shuffle's source of uniform integers. The program reseeds it from the
// clock before every shuffle; tests and self-play seed it once.
#pragma once

#include <array>
#include <cstdint>

#include "types.h"

namespace quillmoor {

inline constexpr int kExchanges = 500;

// The positions of the shuffle's exchanges, counted from 0: exchange i swaps
// deck positions first[i] and second[i], which always differ.
struct ExchangeDraws {
  std::array<std::uint8_t, kExchanges> first;
  std::array<std::uint8_t, kExchanges> second;
};

// Every draw of one shuffle, in their order: the first table, then the second,
// each entry drawn again while it equals its partner in the first.
template <class Source>
void draw_exchanges(Source& source, ExchangeDraws& draws) {
  for (auto& a : draws.first) a = static_cast<std::uint8_t>(source.below(kDeckSize));
  for (int i = 0; i < kExchanges; ++i) {
    const auto a = draws.first[static_cast<std::size_t>(i)];
    std::uint8_t b;
    do {
      b = static_cast<std::uint8_t>(source.below(kDeckSize));
    } while (b == a);
    draws.second[static_cast<std::size_t>(i)] = b;
  }
}

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called at the start of every shuffle.
  virtual void seed_for_shuffle() = 0;
  // A uniformly drawn integer in 0..bound-1; bound is at least 1.
  virtual std::uint32_t below(std::uint32_t bound) = 0;
  // All draws of one shuffle, through below(). A source may draw them in one
  // call of its own, with the same results, to save a call per draw.
  virtual void draw_exchanges(ExchangeDraws& draws) { quillmoor::draw_exchanges(*this, draws); }
};

// SplitMix64 with rejection sampling: the same seed gives the same draws with
// every compiler and standard library.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  // A seeded sequence runs on across games, so self-play deals differ per game.
  void seed_for_shuffle() override {}
  std::uint32_t below(std::uint32_t bound) override;
  // Draws through a local copy: the tables are bytes, which may alias the
  // state, so drawing in place would store and reload the state every draw.
  void draw_exchanges(ExchangeDraws& draws) override {
    SeededRandom local = *this;
    quillmoor::draw_exchanges(local, draws);
    state_ = local.state_;
  }
  std::uint64_t next();

 private:
  std::uint64_t state_;
};

// Reseeded from the time of day, to the millisecond, at every shuffle.
class ClockRandom : public RandomSource {
 public:
  void seed_for_shuffle() override;
  std::uint32_t below(std::uint32_t bound) override { return generator_.below(bound); }
  void draw_exchanges(ExchangeDraws& draws) override { generator_.draw_exchanges(draws); }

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
  state_ += 0x9E3779B97F4A7C15ULL;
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
