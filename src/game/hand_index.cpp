#include "hand_index.h"

namespace quillmoor {

void HandIndex::clear() {
  held_ = {};
  seat_of_ = {};
  slot_of_ = {};
}

// Records never filled (a game not yet dealt) stand for no card.
void HandIndex::rebuild(const OneBased<TPlayer, kSeats>& players) {
  clear();
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= kSlots; ++slot) {
      const TCard& card = players[seat].cards[slot];
      if (is_real_card(card)) place(seat, slot, card_code(card), !players[seat].gone[slot]);
    }
}

}  // namespace quillmoor
