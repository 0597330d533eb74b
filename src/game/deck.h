// The deck's building blocks that need no game: the sort of a card buffer.
#pragma once

#include "card.h"

namespace quillmoor {

// Exchange sort of buf[1..n] ascending by the card order; n(n-1)/2 comparisons.
void sort_cards(OneBased<TCard, kSlots>& buf, int n);

}  // namespace quillmoor
