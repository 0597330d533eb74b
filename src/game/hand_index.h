// What a deal fixes about the hands, indexed once: each seat's cards still in
// hand as a bit set, and the seat and slot of every card. The game rebuilds it
// whenever the hands are written whole and updates it as cards are laid.
#pragma once

#include <array>

#include "card_bits.h"

namespace quillmoor {

class HandIndex {
 public:
  void rebuild(const OneBased<TPlayer, kSeats>& players);
  // The seat lays its card of this code, if it holds it.
  void take(int seat, int code) { held_[seat] &= ~card_bit(code); }

  CardBits held(int seat) const { return held_[seat]; }
  // The seat holding the card, 0 for a card in no hand.
  int seat_of(int code) const { return seat_of_[static_cast<std::size_t>(code)]; }
  int slot_of(int code) const { return slot_of_[static_cast<std::size_t>(code)]; }

  // Records the card of code in the seat's slot; for a deal that writes
  // every hand anew.
  void place(int seat, int slot, int code, bool in_hand) {
    seat_of_[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(seat);
    slot_of_[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(slot);
    if (in_hand) held_[seat] |= card_bit(code);
  }
  void clear();

 private:
  OneBased<CardBits, kSeats> held_{};
  std::array<std::uint8_t, kDeckSize> seat_of_{};
  std::array<std::uint8_t, kDeckSize> slot_of_{};
};

}  // namespace quillmoor
