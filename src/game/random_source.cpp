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

namespace {

// x mod d by multiplication (Lemire, Kaser and Kurz, "Faster remainder by
// direct computation", 2019): with m = floor((2^128 - 1) / d) + 1, the
// fraction m * x mod 2^128 times d, shifted down by 128 bits, is x mod d for
// every 64-bit x and d.
std::uint64_t remainder_by_multiplier(std::uint64_t x, SeededRandom::Wide m, std::uint64_t d) {
  using Wide = SeededRandom::Wide;
  const Wide fraction = m * x;
  const Wide low = (fraction & UINT64_MAX) * d;
  const Wide high = (fraction >> 64) * d;
  return static_cast<std::uint64_t>(((low >> 64) + high) >> 64);
}

}  // namespace

std::uint32_t SeededRandom::below(std::uint32_t bound) {
  if (bound != bound_) {
    bound_ = bound;
    // Reject the top partial block so that every result is equally likely.
    limit_ = UINT64_MAX - UINT64_MAX % bound;
    remainder_multiplier_ = ~Wide{0} / bound + 1;
  }
  std::uint64_t draw = next();
  while (draw >= limit_) draw = next();
  return static_cast<std::uint32_t>(remainder_by_multiplier(draw, remainder_multiplier_, bound));
}

void ClockRandom::seed_for_shuffle() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto ms_of_day = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  generator_ = SeededRandom(static_cast<std::uint64_t>(ms_of_day));
}

}  // namespace quillmoor
