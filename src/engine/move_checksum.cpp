#include "move_checksum.h"

#include <cstdio>

namespace quillmoor::engine {

void MoveChecksum::add_byte(int byte) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  hash_ ^= static_cast<std::uint8_t>(byte);
  hash_ *= kPrime;
}

void MoveChecksum::add_play(int seat, int kind, const TCard* cards, int n) {
  add_byte(seat);
  add_byte(kind);
  add_byte(n);
  for (int i = 0; i < n; ++i) {
    add_byte(cards[i].value);
    add_byte(cards[i].suit);
  }
}

void MoveChecksum::add_pass(int seat) {
  add_byte(seat);
  add_byte(no_kind);
}

std::string MoveChecksum::hex() const {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
  return text;
}

}  // namespace quillmoor::engine
