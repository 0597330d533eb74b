#include "computer_turn.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "game.h"

namespace quillmoor {

ComputerTurn::ComputerTurn(Game& game, AnalysisRecord& record, Seat seat)
    : game_(game), seat_(seat), r_(record), most_played_by_others_(0) {
  for (Seat i = 1; i <= kSeats; ++i)
    if (i != seat_)
      most_played_by_others_ = std::max(most_played_by_others_, state().players[i].num_played);
  r_.chosen_kind = no_kind;
  r_.next_has_one = false;
  r_.opponent_near_out = false;
}

const GameState& ComputerTurn::state() const {
  return game_.state();
}

void ComputerTurn::run() {
  analyse();
  move();
}

void ComputerTurn::analyse() {
  game_.update_playmenu();
  const AnalysisInputs in = inputs();
  if (in == r_.analysed) return;
  r_.analysed = in;
  analyse_inputs(in);
}

void ComputerTurn::analyse_afresh() {
  r_.analysed = AnalysisInputs{};
  analyse();
}

// With the next seat about to go out on a single, every card must be free to
// stop it; so also at strategy 3 when another seat is nearly out.
AnalysisInputs ComputerTurn::inputs() {
  const GameState& s = state();
  r_.next_has_one = s.players[s.next_player()].num_played == kSlots - 1;
  AnalysisInputs in;
  in.held = game_.hands().held(seat_);
  in.singles_only = r_.next_has_one && s.table_kind == single && !s.has_control();
  if (!in.singles_only && strategy() == 3) {
    r_.opponent_near_out = s.players[seat_].num_played < 8 && other_seat_has_played_more_than(9);
    in.singles_only = r_.opponent_near_out;
  }
  if (!in.singles_only) {
    in.max_group_value = static_cast<std::int16_t>(max_group_value());
    in.hold_high = hold_high_rule();
  }
  return in;
}

void ComputerTurn::analyse_inputs(const AnalysisInputs& in) {
  clear_set_counts();
  singles_ = in.held;
  if (!in.singles_only) full_analysis(in);
  write_singles_row();
}

void ComputerTurn::move() {
  const GameState& s = state();
  if (s.pile_count == 0)
    play_opening();
  else if (s.has_control())
    play_lead();
  else
    play_follow();
}

// The groups are found twice: first from the whole hand, to build the full
// houses and fours plus one, then again from what those left over. When they
// took no card, the second grouping would find the same groups in the same
// order, so the first ones stand. Straight flushes are never formed.
void ComputerTurn::full_analysis(const AnalysisInputs& in) {
  groupable_ = values_from_to(kLowestValue, in.max_group_value);
  find_groups();
  const CardBits before_joins = singles_;
  join_groups(full_house);
  join_groups(four_plus_one);
  if (singles_ != before_joins) {
    clear_group_counts();
    find_groups();
  }
  remove_grouped_cards();
  find_flushes();
  find_straights();
  hold_high_singles(in.hold_high);
}

int ComputerTurn::strategy() const {
  const int strategy = state().players[seat_].strategy;
  return strategy == 2 || strategy == 3 ? strategy : 1;
}

bool ComputerTurn::other_seat_has_played_more_than(int count) const {
  return most_played_by_others_ > count;
}

int ComputerTurn::max_group_value() const {
  const GameState& s = state();
  switch (strategy()) {
    case 2:
      return other_seat_has_played_more_than(7) ? kHighestValue : 13;
    case 3:
      return s.table_kind >= full_house && !s.has_control() && other_seat_has_played_more_than(7)
                 ? kHighestValue
                 : 13;
    default:
      return kHighestValue;
  }
}

// Aces and twos are kept back at strategies 2 and 3 until the game nears its
// end; strategy 3 also lets them go when it holds strong sets to play first.
HoldHigh ComputerTurn::hold_high_rule() const {
  const int plays = strategy();
  if (plays == 1 || state().players[seat_].num_played >= 7 || other_seat_has_played_more_than(7))
    return HoldHigh::never;
  return plays == 3 ? HoldHigh::unless_strong : HoldHigh::always;
}

namespace {

// Writes the cards of the bit set, lowest first, into set[1..].
void put_cards(OneBased<CardCode, kMaxSetSize>& set, CardBits cards) {
  for (int j = 1; cards != 0; cards &= cards - 1)
    set[j++] = static_cast<CardCode>(lowest_code(cards));
}

// The suits held in one value's nibble, as the offsets of their cards from
// the value's first code, lowest first, one byte each.
constexpr std::array<std::uint32_t, 16> kSuitOffsets = [] {
  std::array<std::uint32_t, 16> offsets{};
  for (std::uint32_t nibble = 0; nibble < offsets.size(); ++nibble) {
    int shift = 0;
    for (std::uint32_t suit = 0; suit < kSuitCount; ++suit)
      if (nibble & (1u << suit)) {
        offsets[nibble] |= suit << shift;
        shift += 8;
      }
  }
  return offsets;
}();

// Writes the group of one value into set[1..4] in one store: its codes in
// ascending order; places past the group's size are left meaningless.
void put_group(OneBased<CardCode, kMaxSetSize>& set, int first, unsigned nibble) {
  const std::uint32_t codes =
      kSuitOffsets[nibble] + 0x01010101u * static_cast<std::uint32_t>(first);
  std::memcpy(&set[1], &codes, sizeof codes);
}

CardBits bits_of(const OneBased<CardCode, kMaxSetSize>& set, int n) {
  CardBits bits = 0;
  for (int j = 1; j <= n; ++j) bits |= card_bit(set[j]);
  return bits;
}

// The lowest n cards of the bit set.
CardBits lowest_cards(CardBits cards, int n) {
  return cards & ~without_lowest(cards, n);
}

}  // namespace

void ComputerTurn::clear_set_counts() {
  for (Kind k = single; k <= straight_flush; ++k) r_.set_count[k] = 0;
}

void ComputerTurn::clear_group_counts() {
  r_.set_count[pair] = 0;
  r_.set_count[triple] = 0;
  r_.set_count[four] = 0;
  grouped_ = 0;
}

// The singles list in ascending card order, every card the analysis left in
// it. All thirteen places are written, so the loop runs the same every time;
// the places past the count take the code of a bit above the deck's and mean
// nothing.
void ComputerTurn::write_singles_row() {
  auto& row = r_.cand_sets[single];
  CardBits rest = singles_;
  for (int n = 1; n <= kSlots; ++n) {
    row[n][1] = static_cast<CardCode>(lowest_code(rest | CardBits{1} << 63));
    rest &= rest - 1;
  }
  r_.set_count[single] = card_count(singles_);
  r_.singles = singles_;
}

// The pairs, triples and fours of the singles list, all in one pass: a value
// held exactly two, three or four times forms a group of that size and no
// smaller one. Groups come out by ascending value, each in ascending card
// order.
void ComputerTurn::find_groups() {
  // In locals: the sets are bytes, and a byte store may alias any member.
  AnalysisRecord& r = r_;
  const CardBits singles = singles_;
  const CardBits counts = value_counts(singles);
  // Counts 2, 3 and 4 are the ones with bit 1 or bit 2 set.
  const CardBits grouped_values = ((counts >> 1) | (counts >> 2)) & kNibbleLows & groupable_;
  // The number of groups of each size so far, size s in byte s - 2: one
  // register, where an array indexed by the size would go through memory.
  std::uint32_t found = 0;
  for (int size = pair; size <= four; ++size)
    found |= static_cast<std::uint32_t>(r.set_count[size]) << 8 * (size - pair);
  for (CardBits values = grouped_values; values != 0; values &= values - 1) {
    const int first = lowest_code(values);
    const int size = static_cast<int>((counts >> first) & 0xF);
    const int shift = 8 * (size - pair);
    found += 1u << shift;
    const int c = static_cast<int>((found >> shift) & 0xFF);
    put_group(r.cand_sets[size][c], first, static_cast<unsigned>(singles >> first) & 0xF);
  }
  for (int size = pair; size <= four; ++size)
    r.set_count[size] = static_cast<int>((found >> 8 * (size - pair)) & 0xFF);
  grouped_ |= singles & grouped_values * 0xF;
}

// Full houses join the i-th triple with the i-th pair; fours plus one join the
// i-th four with the first card of the singles list, from its i-th entry on,
// that is not one of the four's own. A four that finds no fifth card is left
// out here, keeps its cards in the singles list and is found again as a plain
// four. All sets are formed before any card leaves the list.
void ComputerTurn::join_groups(Kind kind) {
  const Kind g = kind == full_house ? triple : four;
  const int h = kMaxSetSize - g;
  if (r_.set_count[g] == 0) return;
  const CardBits singles = singles_;
  const int h_count = h == single ? card_count(singles) : r_.set_count[h];
  if (h_count == 0) return;
  const int q = std::min(r_.set_count[g], h_count);
  int formed = 0;
  CardBits taken = 0;
  for (int i = 1; i <= q; ++i) {
    const auto& group = r_.cand_sets[g][i];
    OneBased<CardCode, kMaxSetSize> set;
    for (int j = 1; j <= g; ++j) set[j] = group[j];
    if (kind == full_house) {
      set[4] = r_.cand_sets[pair][i][1];
      set[5] = r_.cand_sets[pair][i][2];
    } else {
      const CardBits fifth = without_lowest(singles, i - 1) & ~bits_of(group, four);
      if (fifth == 0) continue;
      set[5] = static_cast<CardCode>(lowest_code(fifth));
    }
    r_.cand_sets[kind][++formed] = set;
    taken |= bits_of(set, kMaxSetSize);
  }
  r_.set_count[kind] = formed;
  remove_from_singles(taken);
}

void ComputerTurn::remove_grouped_cards() {
  remove_from_singles(grouped_);
}

// The lowest five singles of a suit make a flush, whether or not their values
// run in sequence; ten or more make a second one.
void ComputerTurn::find_flushes() {
  const CardBits singles = singles_;
  // Most lists hold no five cards of a suit.
  bool any = false;
  for (int suit = 1; suit <= kSuitCount; ++suit) any |= suit_count(singles, suit) >= kMaxSetSize;
  if (!any) return;
  int count = r_.set_count[flush];
  CardBits taken = 0;
  for (int suit = 1; suit <= kSuitCount; ++suit) {
    CardBits of_suit = singles & suit_bits(suit);
    for (int f = suit_count(singles, suit) / kMaxSetSize; f > 0; --f) {
      const CardBits five = lowest_cards(of_suit, kMaxSetSize);
      put_cards(r_.cand_sets[flush][++count], five);
      of_suit &= ~five;
      taken |= five;
    }
  }
  r_.set_count[flush] = count;
  remove_from_singles(taken);
}

// One pass over the start positions, fixed in number before it begins. A
// straight leaves the list at once and the scan does not go back, so the card
// that moves into the current position never starts a window.
void ComputerTurn::find_straights() {
  // Most lists hold no five values in a row, and then no window can run; a
  // list that holds them has at least one start position.
  const CardBits values = ~values_held(value_counts(singles_), 0) & kNibbleLows;
  if ((values & values >> 4 & values >> 8 & values >> 12 & values >> 16) == 0) return;
  const int starts = card_count(singles_) - 4;

  std::array<CardCode, kSlots> list{};
  int n = 0;
  for (CardBits rest = singles_; rest != 0; rest &= rest - 1)
    list[static_cast<std::size_t>(n++)] = static_cast<CardCode>(lowest_code(rest));
  const auto value_at = [&](int i) { return list[static_cast<std::size_t>(i)] / kSuitCount; };
  CardBits taken = 0;
  for (int i = 0; i < starts; ++i) {
    if (i + 4 >= n) continue;
    bool runs = true;
    for (int j = 1; j <= 4; ++j) runs = runs && value_at(i + j) == value_at(i + j - 1) + 1;
    if (!runs) continue;
    auto& set = r_.cand_sets[straight][++r_.set_count[straight]];
    for (int j = 1; j <= kMaxSetSize; ++j) {
      set[j] = list[static_cast<std::size_t>(i + j - 1)];
      taken |= card_bit(set[j]);
    }
    std::copy(list.begin() + i + kMaxSetSize, list.begin() + n, list.begin() + i);
    n -= kMaxSetSize;
  }
  remove_from_singles(taken);
}

void ComputerTurn::hold_high_singles(HoldHigh rule) {
  bool hold_high = rule == HoldHigh::always;
  if (rule == HoldHigh::unless_strong) {
    hold_high = r_.set_count[triple] == 0 && r_.set_count[four] == 0;
    for (Kind k = straight; k <= straight_flush; ++k)
      if (r_.set_count[k] > 1) hold_high = false;
  }
  // They are the last entries of the list.
  if (hold_high) remove_from_singles(values_from_to(kAce, kHighestValue));
}

// Every match replaces the one before: the set of the highest kind that holds
// the card wins, and within a kind the last such set. So the search runs
// backwards and stops at the first match.
void ComputerTurn::choose_set_with(const TCard& card) {
  const int code = card_code(card);
  for (Kind k = straight_flush; k >= single; --k) {
    const int size = set_size(k);
    for (int c = r_.set_count[k]; c >= 1; --c) {
      const auto& set = r_.cand_sets[k][c];
      for (int j = 1; j <= size; ++j) {
        if (set[j] != code) continue;
        r_.chosen_kind = k;
        r_.chosen_set = set;
        return;
      }
    }
  }
}

void ComputerTurn::play_opening() {
  choose_set_with(make_card(kLowestValue, 1));
  assert(r_.chosen_kind != no_kind && "the opening seat holds the lowest card");
  play_chosen_set();
}

void ComputerTurn::play_lead() {
  // The lowest card still held, or the highest against a seat about to go out:
  // the hand is in card order, so its first or last slot not gone.
  const CardBits held = game_.hands().held(seat_);
  assert(held != 0 && "a seat to move holds a card");
  int lead = r_.next_has_one ? highest_code(held) : lowest_code(held);
  if (strategy() == 3)
    for (Kind k = pair; k <= straight_flush; ++k)
      if (r_.set_count[k] > 1) lead = r_.cand_sets[k][1][1];
  choose_set_with(card_of_code(lead));
  // An ace or two that the seat holds back stands in no set; it is then led alone.
  if (r_.chosen_kind == no_kind) {
    r_.chosen_kind = single;
    r_.chosen_set[1] = static_cast<CardCode>(lead);
  }
  play_chosen_set();
}

// Codes follow the card order, so a card beats the table's when its code is
// higher (a table card never filled has a negative code and loses to any).
bool ComputerTurn::choose_first_beating(Kind kind, int p) {
  const int table_code = card_code(state().table_set[p]);
  if (kind == single) {
    // The singles list is in card order: the first that beats is the lowest
    // card above the table's.
    const CardBits above = r_.singles & ~(card_bit(std::max(table_code + 1, 0)) - 1);
    if (above == 0) return false;
    r_.chosen_set[1] = static_cast<CardCode>(lowest_code(above));
    return true;
  }
  const int count = r_.set_count[kind];
  for (int c = 1; c <= count; ++c) {
    const auto& set = r_.cand_sets[kind][c];
    if (set[p] <= table_code) continue;
    r_.chosen_set = set;
    return true;
  }
  return false;
}

// Any flush beats a straight. On a flush, one position with a higher value,
// looked for from the top card down, is enough; suits are never compared.
bool ComputerTurn::choose_first_beating_flush() {
  const GameState& s = state();
  for (int c = 1; c <= r_.set_count[flush]; ++c) {
    const auto& set = r_.cand_sets[flush][c];
    bool beat = s.table_kind != flush;
    for (int m = kMaxSetSize; m >= 1 && !beat; --m)
      beat = card_of_code(set[m]).value > s.table_set[m].value;
    if (!beat) continue;
    r_.chosen_set = set;
    return true;
  }
  return false;
}

// Sets of one to four cards answer only their own kind. A five-card set on
// the table is answered by the same kind or, failing that, a higher one.
void ComputerTurn::play_follow() {
  const GameState& s = state();
  bool found = false;
  Kind kind = s.table_kind;
  for (;; ++kind) {
    bool try_next_kind = false;
    if (kind >= single && kind <= four) {
      found = choose_first_beating(kind, kind);
    } else if (kind == straight || kind == straight_flush) {
      found = choose_first_beating(kind, 5);
      try_next_kind = !found;
    } else if (kind == full_house || kind == four_plus_one) {
      found = choose_first_beating(kind, 3);
      try_next_kind = !found;
    } else if (kind == flush) {
      found = choose_first_beating_flush();
      try_next_kind = !found;
    }
    if (!try_next_kind) break;
  }
  if (!found) {
    game_.pass(Mover::computer);
    return;
  }
  r_.chosen_kind = kind;
  play_chosen_set();
}

void ComputerTurn::play_chosen_set() {
  game_.lay_set(r_.chosen_kind, r_.chosen_set, Mover::computer);
}

}  // namespace quillmoor
