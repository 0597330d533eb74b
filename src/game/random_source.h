// The shuffle's source of uniform integers. The program reseeds it from the
// clock before every shuffle; tests and self-play seed it once.
#pragma once

#include <cstdint>

namespace quillmoor {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Called at the start of every shuffle.
  virtual void seed_for_shuffle() = 0;
  // A uniformly drawn integer in 0..bound-1; bound is at least 1.
  virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// SplitMix64 with rejection sampling: the same seed gives the same draws with
// every compiler and standard library.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  // A seeded sequence runs on across games, so self-play deals differ per game.
  void seed_for_shuffle() override {}
  std::uint32_t below(std::uint32_t bound) override;
  std::uint64_t next();

 private:
  std::uint64_t state_;
};

// Reseeded from the time of day, to the millisecond, at every shuffle.
class ClockRandom : public RandomSource {
 public:
  void seed_for_shuffle() override;
  std::uint32_t below(std::uint32_t bound) override { return generator_.below(bound); }

 private:
  SeededRandom generator_{0};
};

}  // namespace quillmoor
