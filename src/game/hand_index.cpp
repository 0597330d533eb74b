#include "hand_index.h"

namespace quillmoor {

void HandIndex::deal(Seat seat, CardBits cards) {
  dealt_[seat] = cards;
  held_[seat] = cards;
  int slot = 0;
  for (; cards != 0; cards &= cards - 1)
    slot_of_[static_cast<std::size_t>(lowest_code(cards))] = static_cast<std::uint8_t>(++slot);
}

// Records never filled (a game not yet dealt) stand for no card. The seat's
// bit sets are gathered in locals: the slot table is bytes, and a byte store
// may alias them.
void HandIndex::rebuild(const OneBased<TPlayer, kSeats>& players) {
  slot_of_ = {};
  for (int seat = 1; seat <= kSeats; ++seat) {
    CardBits dealt = 0;
    CardBits held = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const TCard& card = players[seat].cards[slot];
      if (!is_real_card(card)) continue;
      const int code = card_code(card);
      slot_of_[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(slot);
      dealt |= card_bit(code);
      if (!players[seat].gone[slot]) held |= card_bit(code);
    }
    dealt_[seat] = dealt;
    held_[seat] = held;
  }
}

}  // namespace quillmoor
