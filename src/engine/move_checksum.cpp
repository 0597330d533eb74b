/*
 * Folds moves, byte by byte, into one running hash, so the order of calls matters, and prints a
 * hash as text.
 */
#include "move_checksum.h"

namespace quillmoor::engine {

void MoveChecksum::add_byte(int byte) {
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  // Only the low eight bits count; xor must precede the multiplication, or checksums change.
  hash_ ^= static_cast<std::uint8_t>(byte);
  hash_ *= kPrime;
}

void MoveChecksum::add_play(Seat seat, Kind kind, const TCard* cards, int n) {
  add_byte(seat);
  add_byte(kind);
  add_byte(n);
  for (int i = 0; i < n; ++i) {
    add_byte(cards[i].value);
    add_byte(cards[i].suit);
  }
}

void MoveChecksum::add_pass(Seat seat) {
  add_byte(seat);
  add_byte(no_kind);
}

std::string checksum_hex(std::uint64_t checksum) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  std::uint64_t rest = checksum;
  // Fills from the right, lowest four bits first: 0x1f gives fourteen zeros, then 1f.
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit, rest >>= 4)
    *digit = kDigits[rest & 0xF];
  return text;
}

}  // namespace quillmoor::engine
