#include "game/simd/draw_block.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/random_source.h"

namespace quillmoor {
namespace {

constexpr std::uint64_t kDeckLimit = UINT64_MAX - UINT64_MAX % kDeckSize;

using Lanes = std::uint64_t __attribute__((vector_size(64)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

// Only these functions may use the instructions: the rest of the program
// runs on every x86-64 processor.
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

bool asked_off() {
  const char* asked = std::getenv("QUILLMOOR_VECTOR_DRAWS");
  return asked != nullptr && std::string_view(asked) == "off";
}

}  // namespace

bool processor_has_wide_path() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
  return has;
}

bool wide_path_on() {
  static const bool on = processor_has_wide_path() && !asked_off();
  return on;
}

QUILLMOOR_WIDE_VECTORS bool fill_wide(std::uint64_t state, DrawBlock& block, int size) {
  assert(size % 8 == 0 && size >= 0 && size <= kDrawBlockSize);
  assert(processor_has_wide_path());
  Lanes rejected{};
  for (int k = 0; k < size; k += 8) {
    const std::uint64_t before = state + static_cast<std::uint64_t>(k) * kSplitMixStep;
    Lanes draw;
    for (int lane = 0; lane < 8; ++lane)
      draw[lane] = mix64(before + static_cast<std::uint64_t>(lane + 1) * kSplitMixStep);
    rejected |= draw >= kDeckLimit;
    const LaneBytes bytes = __builtin_convertvector(below_deck(draw), LaneBytes);
    std::memcpy(block.data() + k, &bytes, sizeof bytes);
  }
  for (int lane = 0; lane < 8; ++lane)
    if (rejected[lane] != 0) return false;
  return true;
}

}  // namespace quillmoor
