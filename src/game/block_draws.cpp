#include "block_draws.h"

#include <cassert>
#include <cstring>

namespace quillmoor {
namespace {

using Lanes = std::uint64_t __attribute__((vector_size(64)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

constexpr std::uint64_t kDeckLimit = UINT64_MAX - UINT64_MAX % kDeckSize;

#define QUILLMOOR_WIDE_VECTORS __attribute__((target("avx512f,avx512dq")))

// x mod 52 as 4 (x div 4 mod 13) + x mod 4, without a division, which has no
// vector instruction: 2^12, and so 2^24, leaves 1 over a multiple of 13, so
// the sum of a number's 12-bit (or 24-bit) digits leaves what it leaves.
QUILLMOOR_WIDE_VECTORS Lanes below_deck(Lanes x) {
  const Lanes quarter = x >> 2;
  Lanes sum = (quarter & 0xFFFFFF) + ((quarter >> 24) & 0xFFFFFF) + (quarter >> 48);
  sum = (sum & 0xFFF) + (sum >> 12);
  sum = (sum & 0xFFF) + (sum >> 12);
  // sum is below 4,099, where multiplying by 5,042 and dropping 16 bits
  // divides by 13 exactly.
  const Lanes thirteens = (sum * 5042) >> 16;
  return 4 * (sum - 13 * thirteens) + (x & 3);
}

QUILLMOOR_WIDE_VECTORS bool fill_wide(std::uint64_t state, std::uint8_t* out, int size) {
  Lanes rejected{};
  for (int k = 0; k < size; k += 8) {
    const std::uint64_t before = state + static_cast<std::uint64_t>(k) * kSplitMixStep;
    Lanes draw;
    for (int lane = 0; lane < 8; ++lane)
      draw[lane] = mix64(before + static_cast<std::uint64_t>(lane + 1) * kSplitMixStep);
    rejected |= draw >= kDeckLimit;
    const LaneBytes bytes = __builtin_convertvector(below_deck(draw), LaneBytes);
    std::memcpy(out + k, &bytes, sizeof bytes);
  }
  for (int lane = 0; lane < 8; ++lane)
    if (rejected[lane] != 0) return false;
  return true;
}

bool has_wide_vectors() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
  return has;
}

}  // namespace

bool fill_draw_block(std::uint64_t state, DrawBlock& block, int size) {
  assert(size % 8 == 0 && size >= 0 && size <= kDrawBlockSize);
  return has_wide_vectors() && fill_wide(state, block.data(), size);
}

}  // namespace quillmoor
