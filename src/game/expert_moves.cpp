#include "expert_moves.h"

#include "rules.h"

namespace quillmoor {

namespace {

// The rule check of the person's Play on the cards, which are in ascending
// card order as the check sorts them.
Kind legal_kind(const SeatKnowledge& k, const CardSet& table, const CardSet& set, int n,
                CardBits cards) {
  const Kind kind = recognise_kind(set, n);
  if (kind == no_kind) return no_kind;
  if (!k.has_control() && !beats_table(kind, set, k.table_kind, table)) return no_kind;
  if (kind == single && k.cards_left(k.next_seat()) == 1 && cards != card_bit(highest_code(k.hand)))
    return no_kind;
  if (k.pile_count == 0 && (cards & card_bit(0)) == 0) return no_kind;
  return kind;
}

bool pass_allowed(const SeatKnowledge& k) {
  if (k.has_control()) return false;
  return !(k.cards_left(k.next_seat()) == 1 && k.table_kind == single &&
           highest_code(k.hand) > k.table_set[1]);
}

}  // namespace

void legal_moves(const SeatKnowledge& k, ExpertMoves& out) {
  out.count = 0;
  if (pass_allowed(k)) out.moves[static_cast<std::size_t>(out.count++)] = ExpertMove{};

  CardSet table;
  for (int i = 1; i <= set_size(k.table_kind); ++i) table[i] = card_of_code(k.table_set[i]);
  std::array<CardCode, kSlots> hand{};
  int n = 0;
  for (CardBits rest = k.hand; rest != 0; rest &= rest - 1)
    hand[static_cast<std::size_t>(n++)] = static_cast<CardCode>(lowest_code(rest));

  // Every subset of the n cards of each size, as a mask over their places,
  // in increasing order of the mask (Gosper's step to the next of the size).
  for (int size = 1; size <= kMaxSetSize && size <= n; ++size) {
    for (unsigned mask = (1u << size) - 1; mask < (1u << n);) {
      CardSet set;
      CodeSet codes{};
      CardBits cards = 0;
      int i = 0;
      for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
        const CardCode code = hand[static_cast<std::size_t>(__builtin_ctz(rest))];
        ++i;
        set[i] = card_of_code(code);
        codes[i] = code;
        cards |= card_bit(code);
      }
      const Kind kind = legal_kind(k, table, set, size, cards);
      if (kind != no_kind)
        out.moves[static_cast<std::size_t>(out.count++)] = ExpertMove{kind, codes};
      const unsigned low = mask & -mask;
      const unsigned ripple = mask + low;
      mask = ripple | (((mask ^ ripple) >> 2) / low);
    }
  }
}

}  // namespace quillmoor
