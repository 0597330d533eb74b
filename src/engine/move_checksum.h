// A fingerprint of a sequence of moves: FNV-1a over a byte encoding of each
// move that does not depend on the machine's word size or byte order.
#pragma once

#include <cstdint>
#include <string>

#include "game/card.h"

namespace quillmoor::engine {

// Sixteen lower-case hex digits.
std::string checksum_hex(std::uint64_t checksum);

class MoveChecksum {
 public:
  // A play is its seat, its kind, its card count and its cards in the order laid.
  void add_play(Seat seat, Kind kind, const TCard* cards, int n);
  // A pass is its seat and kind 0, which no play has.
  void add_pass(Seat seat);

  std::uint64_t value() const { return hash_; }

 private:
  void add_byte(int byte);

  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace quillmoor::engine
