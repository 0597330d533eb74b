// What a deal fixes about the hands, indexed once: each seat's cards, and
// those still in hand, as bit sets, and the slot of every card. The game rebuilds it
// whenever the hands are written whole and updates it as cards are laid.
#pragma once

#include <array>

#include "card_bits.h"

namespace quillmoor {

class HandIndex {
 public:
  void rebuild(const OneBased<TPlayer, kSeats>& players);
  // The seat lays its card of this code, if it holds it.
  void take(Seat seat, int code) { held_[seat] &= ~card_bit(code); }
  // Every seat holds all its cards again, as when every gone flag is cleared.
  void return_all() { held_ = dealt_; }

  CardBits held(Seat seat) const { return held_[seat]; }
  bool in_hand_of(Seat seat, int code) const { return (dealt_[seat] & card_bit(code)) != 0; }
  // The card's slot in the hand that holds it.
  Slot slot_of(int code) const { return slot_of_[static_cast<std::size_t>(code)]; }

  // The seat is dealt these cards, sorted into slots 1, 2, ... in card order.
  void deal(Seat seat, CardBits cards);

  friend bool operator==(const HandIndex&, const HandIndex&) = default;

 private:
  OneBased<CardBits, kSeats> held_{};
  OneBased<CardBits, kSeats> dealt_{};  // each seat's cards, played or not
  std::array<std::uint8_t, kDeckSize> slot_of_{};
};

}  // namespace quillmoor
