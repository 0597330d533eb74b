#include "random_source.h"

#include <chrono>

#include "types.h"

namespace quillmoor {

std::uint64_t SeededRandom::next() {
  state_ += 0x9E3779B97F4A7C15ULL;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

namespace {

// The first draw below the largest multiple of the bound, reduced by it, so
// that every result is equally likely.
template <class Draw>
std::uint32_t remainder_of_accepted(Draw draw_next, std::uint64_t bound) {
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t draw = draw_next();
  while (draw >= limit) draw = draw_next();
  return static_cast<std::uint32_t>(draw % bound);
}

}  // namespace

std::uint32_t SeededRandom::below(std::uint32_t bound) {
  const auto draw_next = [this] { return next(); };
  // The shuffle draws a thousand times per deal below the deck's size; as a
  // constant, its two divisions compile to multiplications.
  if (bound == kDeckSize) return remainder_of_accepted(draw_next, kDeckSize);
  return remainder_of_accepted(draw_next, bound);
}

void ClockRandom::seed_for_shuffle() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto ms_of_day = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  generator_ = SeededRandom(static_cast<std::uint64_t>(ms_of_day));
}

}  // namespace quillmoor
