/*
 * Builds the record of what the mover can see from a running game, and turns that record back into
 * positions a search can play on. Only seat_knowledge reads the Game; the level clues, the hash
 * and the rebuilt position come from the record alone. write_known_position has to run before
 * deal_unseen, so that one known position can be copied and dealt many times.
 */
#include "expert_knowledge.h"

#include <algorithm>

namespace quillmoor {

// played includes the mover's own laid cards, so what remains is what the other seats hold: 39
// cards when nothing is laid yet.
CardBits SeatKnowledge::unseen() const {
  CardBits seen = hand;
  for (const CardBits laid : played) seen |= laid;
  return kAllCards & ~seen;
}

SeatKnowledge seat_knowledge(const Game& game) {
  const GameState& s = game.state();
  SeatKnowledge k;
  k.seat = s.cur_player;
  k.hand = game.hands().held(k.seat);
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    const TPlayer& p = s.players[seat];
    for (Slot slot = 1; slot <= kSlots; ++slot)
      if (p.gone[slot]) k.played[seat] |= card_bit(card_code(p.cards[slot]));
  }
  k.pile_count = s.pile_count;
  for (int i = 1; i <= s.pile_count; ++i)
    k.pile[static_cast<std::size_t>(i - 1)] = static_cast<CardCode>(card_code(s.pile[i]));
  // Before the opening the table still shows the last game's set, which
  // this game's rules never read.
  if (s.pile_count > 0) {
    k.table_kind = s.table_kind;
    // Only the places the set fills are written. The rest keep zero, so leftovers of a larger
    // earlier set cannot change knowledge_seed, which hashes the whole array.
    for (int i = 1; i <= set_size(k.table_kind); ++i)
      k.table_set[i] = static_cast<CardCode>(card_code(s.table_set[i]));
  }
  k.pass_count = s.pass_count;
  std::copy_n(s.pass_log.begin(), std::min<std::size_t>(s.pass_log.size(), k.pass_log.size()),
              k.pass_log.begin());
  return k;
}

OneBased<bool, kSeats> seats_shown_level_one(const SeatKnowledge& k) {
  // The seat of each card of the pile, and the cards each seat had laid.
  OneBased<Seat, kDeckSize> laid_by{};
  for (int i = 1; i <= k.pile_count; ++i)
    for (Seat seat = 1; seat <= kSeats; ++seat)
      if ((k.played[seat] & card_bit(k.pile[static_cast<std::size_t>(i - 1)])) != 0)
        laid_by[i] = seat;
  OneBased<int, kSeats> laid{};
  OneBased<bool, kSeats> shown{};
  // Each round takes one run of cards by the same seat: if seat 2 laid cards 1 to 3 and seat 3
  // card 4, the first run ends at last = 3.
  for (int first = 1, last = 1; first <= k.pile_count; first = last + 1) {
    const Seat seat = laid_by[first];
    last = first;
    while (last < k.pile_count && laid_by[last + 1] == seat) ++last;
    int most_by_others = 0;
    for (Seat other = 1; other <= kSeats; ++other)
      if (other != seat) most_by_others = std::max(most_by_others, laid[other]);
    // laid grows only at the end of the round, so both limits are judged on the counts before this
    // run: 6 laid still qualifies, 7 does not.
    const bool held_back = last - first + 1 < kMaxSetSize && laid[seat] < 7 && most_by_others <= 7;
    for (int i = first; i <= last; ++i)
      if (held_back && card_of_code(k.pile[static_cast<std::size_t>(i - 1)]).value >= kAce)
        shown[seat] = true;
    laid[seat] += last - first + 1;
  }
  return shown;
}

namespace {

// FNV-1a over the values fed in, then SplitMix64's output function, which
// spreads the last byte's effect over every bit.
class KnowledgeHash {
 public:
  void add(std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
    }
  }
  std::uint64_t value() const { return mix64(hash_); }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

}  // namespace

std::uint64_t knowledge_seed(const SeatKnowledge& k) {
  KnowledgeHash h;
  h.add(static_cast<std::uint64_t>(k.seat));
  h.add(k.hand);
  for (const CardBits laid : k.played) h.add(laid);
  h.add(static_cast<std::uint64_t>(k.pile_count));
  for (int i = 0; i < k.pile_count; ++i) h.add(k.pile[static_cast<std::size_t>(i)]);
  h.add(static_cast<std::uint64_t>(k.table_kind));
  for (const CardCode code : k.table_set) h.add(code);
  h.add(static_cast<std::uint64_t>(k.pass_count));
  for (const char c : k.pass_log) h.add(static_cast<unsigned char>(c));
  return h.value();
}

namespace {

// A hand dealt these cards in card order, those laid marked gone.
void write_hand(TPlayer& p, CardBits cards, CardBits laid) {
  Slot slot = 0;
  // Slots fill in ascending code order, as in a dealt hand. Codes 3, 7 and 20 with 7 laid give
  // slots 1 to 3, with slot 2 gone.
  for (; cards != 0; cards &= cards - 1) {
    const int code = lowest_code(cards);
    ++slot;
    p.cards[slot] = card_of_code(code);
    p.gone[slot] = (laid & card_bit(code)) != 0;
  }
}

}  // namespace

void write_known_position(const SeatKnowledge& k, int level, GameState& position) {
  position = GameState{};
  position.game_mode = GameMode::playing;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    TPlayer& p = position.players[seat];
    p.strategy = level;
    // The count is right for every seat at once, but the other seats' cards and gone flags stay
    // blank until deal_unseen, so the position is not ready to load yet.
    p.num_played = card_count(k.played[seat]);
  }
  write_hand(position.players[k.seat], k.hand | k.played[k.seat], k.played[k.seat]);
  position.pile_count = k.pile_count;
  for (int i = 1; i <= k.pile_count; ++i)
    position.pile[i] = card_of_code(k.pile[static_cast<std::size_t>(i - 1)]);
  position.table_kind = k.table_kind;
  for (int i = 1; i <= set_size(k.table_kind); ++i)
    position.table_set[i] = card_of_code(k.table_set[i]);
  position.sel = position.table_set;
  position.pass_count = k.pass_count;
  for (const char c : k.pass_log)
    if (c != 0) position.pass_log += c;
  position.cur_player = k.seat;
}

void deal_unseen(const SeatKnowledge& k, SeededRandom& random, GameState& position) {
  std::array<CardCode, kDeckSize> unseen{};
  int n = 0;
  for (CardBits rest = k.unseen(); rest != 0; rest &= rest - 1)
    unseen[static_cast<std::size_t>(n++)] = static_cast<CardCode>(lowest_code(rest));
  // Fisher-Yates: place i swaps with a place from 0 to i, itself included, which an even shuffle
  // needs.
  for (int i = n - 1; i > 0; --i)
    std::swap(unseen[static_cast<std::size_t>(i)],
              unseen[random.below(static_cast<std::uint32_t>(i + 1))]);
  int next = 0;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    if (seat == k.seat) continue;
    CardBits held = 0;
    // next runs on across the seats, so each takes its own stretch of the shuffled cards: with 5,
    // 3 and 2 left, places 0 to 4, 5 to 7 and 8 to 9.
    for (int c = k.cards_left(seat); c > 0; --c)
      held |= card_bit(unseen[static_cast<std::size_t>(next++)]);
    write_hand(position.players[seat], held | k.played[seat], k.played[seat]);
  }
}

}  // namespace quillmoor
