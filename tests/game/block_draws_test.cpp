#include "game/block_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string_view>
#include <vector>

namespace quillmoor {
namespace {

// Draws every value one at a time through the interface's own shuffle, the
// way a source that draws no block of its own is shuffled.
class OneAtATime : public RandomSource {
 public:
  explicit OneAtATime(std::uint64_t seed) : inner_(seed) {}
  void seed_for_shuffle() override {}
  std::uint32_t below(std::uint32_t bound) override { return inner_.below(bound); }
  std::uint64_t state() const { return inner_.state(); }

 private:
  SeededRandom inner_;
};

// The least 64-bit value that a draw below the deck's size rejects.
constexpr std::uint64_t kDeckLimit = UINT64_MAX - UINT64_MAX % kDeckSize;

DeckPositions unshuffled() {
  DeckPositions positions;
  std::iota(positions.begin(), positions.end(), std::uint8_t{0});
  return positions;
}

// mix64 undone, step by step: a shift-xor by s is undone by xoring the
// shifts by s, 2s, ... below 64; a multiplication by an odd number by a
// multiplication by its inverse modulo 2^64.
std::uint64_t undo_shift_xor(std::uint64_t z, int s) {
  std::uint64_t x = z;
  for (int shift = s; shift < 64; shift += s) x ^= z >> shift;
  return x;
}
std::uint64_t inverse_of_odd(std::uint64_t a) {
  std::uint64_t x = a;  // right to 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - a * x;
  return x;
}
std::uint64_t unmix64(std::uint64_t z) {
  z = undo_shift_xor(z, 31);
  z *= inverse_of_odd(0x94D049BB133111EBULL);
  z = undo_shift_xor(z, 27);
  z *= inverse_of_odd(0xBF58476D1CE4E5B9ULL);
  return undo_shift_xor(z, 30);
}

// The seed whose draw k (from 0) is the given 64-bit value.
std::uint64_t seed_with_draw(std::uint64_t draw, int k) {
  return unmix64(draw) - static_cast<std::uint64_t>(k + 1) * kSplitMixStep;
}

// The seed whose draw k is the largest 64-bit value, which the draw below the
// deck's size rejects.
std::uint64_t seed_rejecting_draw(int k) {
  return seed_with_draw(UINT64_MAX, k);
}

TEST(BlockDraws, UnmixUndoesTheMixSoTheRejectingSeedsAreWhatTheySay) {
  for (std::uint64_t z : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x0123456789ABCDEF},
                          std::uint64_t{UINT64_MAX}})
    EXPECT_EQ(mix64(unmix64(z)), z);
  SeededRandom random(seed_rejecting_draw(2));
  random.next();
  random.next();
  EXPECT_EQ(random.next(), UINT64_MAX);
}

// How many values a generator drew, from its seed and its state now.
std::uint64_t values_drawn(std::uint64_t seed, std::uint64_t state) {
  return (state - seed) * inverse_of_odd(kSplitMixStep);
}

// A shuffle from the block, with the block cut short so that redraws run past
// it, and with draws the block would reject, is the shuffle drawn one at a
// time: the same positions, and the generator left at the same state.
TEST(BlockDraws, ShuffleEqualsTheShuffleDrawnOneAtATime) {
  struct Case {
    const char* name;
    std::uint64_t seed;
    int block_size;
    bool from_block;  // where the wide path is on
    int values_past;  // the shuffle draws more values than this
  };
  const Case cases[] = {
      {"whole block", 20261218, kDrawBlockSize, true, 1000},
      {"block of the first 1,000 draws, every redraw past it", 20261218, 1000, true, 1000},
      {"block of 504 draws, half the second table past it", 7, 504, true, 1000},
      {"block of 248 draws, half the first table past it", 7, 248, true, 1000},
      {"empty block", 7, 0, false, 1000},
      {"rejected draw in the first table", seed_rejecting_draw(3), kDrawBlockSize, false, 1000},
      {"rejected draw in the second table", seed_rejecting_draw(700), kDrawBlockSize, false, 1000},
      {"rejected last draw of the block", seed_rejecting_draw(kDrawBlockSize - 1), kDrawBlockSize,
       false, 1000},
      {"rejected draw past the block", seed_rejecting_draw(1003), 1000, true, 1004},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeckPositions expected = unshuffled();
    OneAtATime twin(c.seed);
    twin.shuffle_positions(expected);
    ASSERT_GT(values_drawn(c.seed, twin.state()), static_cast<std::uint64_t>(c.values_past));

    DrawBlock block;
    BlockDraws draws(c.seed, block, c.block_size);
    EXPECT_EQ(draws.from_block(), c.from_block && wide_path_on());
    DeckPositions positions = unshuffled();
    shuffle_positions(draws, positions);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(draws.state(), twin.state());
  }
}

// Each value of the block is its draw modulo the deck's size, also for the
// draws whose digit sums are largest and the last one the rejection rule
// accepts; the first one it rejects fails the block.
TEST(BlockDraws, EachValueIsItsDrawModuloTheDeckSize) {
  if (!processor_has_wide_path()) GTEST_SKIP() << "no AVX-512 here: no block is computed";
  const std::uint64_t draws[] = {
      0,
      1,
      51,
      52,
      53,
      0xFFFFFFFF,
      0x3FFFFFFFFFFFFFFF,  // a quarter of all ones: every digit at its largest
      0xFFFFFFFFFFFFFFC3,  // the same, with the top two bits
      0x3FFFFFFFFFFF3FFF,  // one 12-bit digit short of all ones
      0x8000000000000000,
      kDeckLimit - 1,
  };
  for (const std::uint64_t draw : draws) {
    SCOPED_TRACE(draw);
    DrawBlock block;
    ASSERT_TRUE(fill_wide(seed_with_draw(draw, 0), block, 8));
    EXPECT_EQ(block[0], draw % kDeckSize);
  }
  DrawBlock block;
  EXPECT_FALSE(fill_wide(seed_with_draw(kDeckLimit, 5), block, 8));
  EXPECT_TRUE(fill_wide(seed_with_draw(kDeckLimit, 8), block, 8));
}

// The block that a generator's draws one at a time fill, or false where one
// of them would be rejected: what the wide path must give.
bool fill_one_at_a_time(std::uint64_t seed, DrawBlock& block, int size) {
  SeededRandom random(seed);
  for (int k = 0; k < size; ++k) {
    const std::uint64_t draw = random.next();
    if (draw >= kDeckLimit) return false;
    block[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(draw % kDeckSize);
  }
  return true;
}

// The wide path fills every block as the draws one at a time do and fails
// where they meet a rejected draw: whole blocks of many seeds, blocks cut
// short, and a rejected draw in each of the eight lanes, in the first group
// of eight and in the last.
TEST(BlockDraws, TheWidePathFillsEachBlockAsTheDrawsOneAtATime) {
  if (!processor_has_wide_path()) GTEST_SKIP() << "no AVX-512 here: no block is computed";
  struct Case {
    std::uint64_t seed;
    int size;
  };
  std::vector<Case> cases;
  SeededRandom seeds(20261101);
  for (int i = 0; i < 500; ++i) cases.push_back({seeds.next(), kDrawBlockSize});
  for (const int size : {0, 8, 16, 248, 504, 1000}) cases.push_back({seeds.next(), size});
  for (int lane = 0; lane < 8; ++lane) {
    cases.push_back({seed_rejecting_draw(lane), kDrawBlockSize});
    cases.push_back({seed_rejecting_draw(kDrawBlockSize - 8 + lane), kDrawBlockSize});
  }
  int rejected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.size << " draws");
    DrawBlock expected;
    DrawBlock wide;
    const bool filled = fill_one_at_a_time(c.seed, expected, c.size);
    ASSERT_EQ(fill_wide(c.seed, wide, c.size), filled);
    if (!filled) {
      ++rejected;
      continue;
    }
    const auto size = static_cast<std::ptrdiff_t>(c.size);
    EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + size, wide.begin()));
  }
  EXPECT_EQ(rejected, 16);
}

// The shuffle takes the path the environment asks for, so that the run with
// QUILLMOOR_VECTOR_DRAWS=off draws one at a time indeed.
TEST(BlockDraws, TheShuffleTakesThePathTheEnvironmentAsks) {
  const char* asked = std::getenv("QUILLMOOR_VECTOR_DRAWS");
  const bool off = asked != nullptr && std::string_view(asked) == "off";
  EXPECT_EQ(wide_path_on(), processor_has_wide_path() && !off);
  DrawBlock block;
  EXPECT_EQ(BlockDraws(2026, block).from_block(), wide_path_on());
}

// Thousands of shuffles in a row, with every number of redraws they make.
TEST(BlockDraws, SeededShufflesInARowEqualTheShufflesDrawnOneAtATime) {
  SeededRandom random(2026);
  OneAtATime twin(2026);
  DeckPositions positions = unshuffled();
  DeckPositions expected = unshuffled();
  for (int shuffle = 0; shuffle < 3000; ++shuffle) {
    random.shuffle_positions(positions);
    twin.shuffle_positions(expected);
    ASSERT_EQ(positions, expected) << "shuffle " << shuffle;
    ASSERT_EQ(random.state(), twin.state()) << "shuffle " << shuffle;
  }
}

}  // namespace
}  // namespace quillmoor
