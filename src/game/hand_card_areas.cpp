// The rectangles of the cards in the hands, from each seat's strip.
#include "game.h"
#include "table_geometry.h"

namespace quillmoor {

void Game::calc_card_areas(Seat seat) {
  const int first = seat == 0 ? 1 : seat;
  const int last = seat == 0 ? kSeats : seat;
  for (Seat s = first; s <= last; ++s) {
    TPlayer& p = s_.players[s];
    int x = p.area.left;
    int y = p.area.top + (p.is_human ? kRaise : 0);
    // Cards still held close up: a gone card leaves no gap.
    for (Slot slot = 1; slot <= kSlots; ++slot) {
      TCard& card = p.cards[slot];
      if (p.gone[slot]) {
        card.area = kParkedRect;
        continue;
      }
      TRect& a = card.area;
      a.left = x;
      a.top = y;
      if (card.selected) (p.horizontal ? a.top : a.left) -= kRaise;
      a.right = a.left + (p.horizontal ? kCardWidth : kCardLength);
      a.bottom = a.top + (p.horizontal ? kCardLength : kCardWidth);
      (p.horizontal ? x : y) += kCardStep;
    }
  }
}

}  // namespace quillmoor
