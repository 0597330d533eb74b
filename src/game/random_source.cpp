#include "random_source.h"

#include <chrono>

namespace quillmoor {

std::uint64_t SeededRandom::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint32_t SeededRandom::below(std::uint32_t bound) {
  // Reject the top partial block so that every result is equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t draw = next();
  while (draw >= limit) draw = next();
  return static_cast<std::uint32_t>(draw % bound);
}

void ClockRandom::seed_for_shuffle() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto ms_of_day = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  generator_ = SeededRandom(static_cast<std::uint64_t>(ms_of_day));
}

}  // namespace quillmoor
