#include "computer_turn.h"

#include <algorithm>

#include "game.h"

namespace quillmoor {

// The record's 17 KB of candidate sets are not cleared: nothing reads a set
// beyond its kind's count, and a turn writes each set before it counts it.
ComputerTurn::ComputerTurn(Game& game, int seat)
    : game_(game), seat_(seat), r_(game.analysis_scratch_) {
  clear_set_counts();
  r_.chosen_kind = no_kind;
  r_.next_has_one = false;
  r_.opponent_near_out = false;
}

void ComputerTurn::run() {
  analyse();
  move();
}

void ComputerTurn::analyse() {
  const GameState& s = game_.s_;
  clear_set_counts();
  game_.update_playmenu();
  r_.next_has_one = s.players[game_.next_player()].num_played == kSlots - 1;

  // With the next seat about to go out on a single, every card must be free to
  // stop it; so also at level 3 when another seat is nearly out.
  if (r_.next_has_one && s.table_kind == single && s.pass_count != 3) {
    find_sets(single);
    return;
  }
  if (level() == 3) {
    r_.opponent_near_out = false;
    for (int i = 1; i <= kSeats; ++i)
      if (i != seat_ && s.players[i].num_played >= 10 && s.players[seat_].num_played < 8)
        r_.opponent_near_out = true;
    if (r_.opponent_near_out) {
      find_sets(single);
      return;
    }
  }
  full_analysis();
}

void ComputerTurn::move() {
  const GameState& s = game_.s_;
  if (s.pile_count == 0)
    play_opening();
  else if (s.pass_count >= 3)
    play_lead();
  else
    play_follow();
}

// The groups are found twice: first from the whole hand, to build the full
// houses and fours plus one, then again from what those left over.
void ComputerTurn::full_analysis() {
  find_sets(single);
  find_sets(straight_flush);
  find_sets(pair);
  find_sets(triple);
  find_sets(four);
  find_sets(full_house);
  find_sets(four_plus_one);
  clear_group_counts();
  find_sets(pair);
  find_sets(triple);
  find_sets(four);
  remove_grouped_cards();
  find_sets(flush);
  find_sets(straight);
  hold_high_singles();
}

int ComputerTurn::level() const {
  const int strategy = game_.s_.players[seat_].strategy;
  return strategy == 2 || strategy == 3 ? strategy : 1;
}

bool ComputerTurn::other_seat_has_played_more_than(int count) const {
  for (int i = 1; i <= kSeats; ++i)
    if (i != seat_ && game_.s_.players[i].num_played > count) return true;
  return false;
}

int ComputerTurn::max_group_value() const {
  const GameState& s = game_.s_;
  switch (level()) {
    case 2:
      return other_seat_has_played_more_than(7) ? kHighestValue : 13;
    case 3:
      return s.table_kind >= full_house && s.pass_count != 3 && other_seat_has_played_more_than(7)
                 ? kHighestValue
                 : 13;
    default:
      return kHighestValue;
  }
}

void ComputerTurn::clear_set_counts() {
  for (int k = 1; k <= kKindCount; ++k) r_.set_count[k] = 0;
}

void ComputerTurn::clear_group_counts() {
  r_.set_count[pair] = 0;
  r_.set_count[triple] = 0;
  r_.set_count[four] = 0;
}

void ComputerTurn::find_sets(int kind) {
  switch (kind) {
    case single:
      find_singles();
      break;
    case pair:
    case triple:
    case four:
      find_groups(kind);
      break;
    case straight:
      find_straights();
      break;
    case flush:
      find_flushes();
      break;
    case full_house:
    case four_plus_one:
      join_groups(kind);
      break;
    default:  // straight flushes are never formed
      break;
  }
}

void ComputerTurn::find_singles() {
  const TPlayer& p = game_.s_.players[seat_];
  for (int j = 1; j <= kSlots; ++j)
    if (!p.gone[j]) single_entry(++r_.set_count[single]) = p.cards[j];
}

// A value held exactly `size` times in the singles list; a value held more
// often forms no smaller group. The list is in ascending order, so the cards
// of one value stand together and the groups come out by ascending value.
void ComputerTurn::find_groups(int size) {
  const int top = max_group_value();
  // Counting first keeps the walk free of branches on the cards.
  OneBased<int, kHighestValue> held{};
  for (int i = 1; i <= r_.set_count[single]; ++i) ++held[single_entry(i).value];
  int first = 1;
  for (int v = kLowestValue; v <= top; ++v) {
    if (held[v] == size) {
      auto& set = r_.cand_sets[size][++r_.set_count[size]];
      for (int j = 1; j <= size; ++j) set[j] = single_entry(first + j - 1);
    }
    first += held[v];
  }
}

// Full houses join the i-th triple with the i-th pair; fours plus one join the
// i-th four with a fifth card from the singles list. A four that finds no
// fifth card is left out here, keeps its cards in the singles list and is
// found again as a plain four.
void ComputerTurn::join_groups(int kind) {
  const int g = kind == full_house ? triple : four;
  const int h = kMaxSetSize - g;
  if (r_.set_count[g] == 0 || r_.set_count[h] == 0) return;
  const int q = std::min(r_.set_count[g], r_.set_count[h]);
  int formed = 0;
  for (int i = 1; i <= q; ++i) {
    const CardSet& group = r_.cand_sets[g][i];
    CardSet set;
    for (int j = 1; j <= g; ++j) set[j] = group[j];
    if (kind == full_house) {
      set[4] = r_.cand_sets[pair][i][1];
      set[5] = r_.cand_sets[pair][i][2];
    } else {
      const std::optional<TCard> fifth = fifth_card_for(i, group);
      if (!fifth) continue;
      set[5] = *fifth;
    }
    r_.cand_sets[kind][++formed] = set;
  }
  r_.set_count[kind] = formed;
  for (int i = 1; i <= formed; ++i) {
    for (int j = 1; j <= kMaxSetSize; ++j) r_.work_cards[j] = r_.cand_sets[kind][i][j];
    remove_from_singles(kMaxSetSize);
  }
}

// The first entry of the singles list, from the i-th on, that is not a card
// of the four itself.
std::optional<TCard> ComputerTurn::fifth_card_for(int i, const CardSet& four_cards) {
  for (int e = i; e <= r_.set_count[single]; ++e) {
    const TCard& entry = single_entry(e);
    bool own = false;
    for (int j = 1; j <= four; ++j) own = own || same_card(entry, four_cards[j]);
    if (!own) return entry;
  }
  return std::nullopt;
}

// The singles list holds each card once, so taking out every listed card in
// one pass leaves the list as taking them out one by one would.
void ComputerTurn::remove_from_singles(int n) {
  std::uint64_t taken = 0;
  for (int a = 1; a <= n; ++a) taken |= std::uint64_t{1} << deck_position(r_.work_cards[a]);
  int kept = 0;
  for (int i = 1; i <= r_.set_count[single]; ++i) {
    if (taken & (std::uint64_t{1} << deck_position(single_entry(i)))) continue;
    if (++kept != i) single_entry(kept) = single_entry(i);
  }
  r_.set_count[single] = kept;
}

void ComputerTurn::remove_grouped_cards() {
  int n = 0;
  for (int k : {pair, triple, four})
    for (int c = 1; c <= r_.set_count[k]; ++c)
      for (int j = 1; j <= k; ++j) r_.work_cards[++n] = r_.cand_sets[k][c][j];
  remove_from_singles(n);
}

// The lowest five singles of a suit make a flush, whether or not their values
// run in sequence; ten or more make a second one.
void ComputerTurn::find_flushes() {
  // Most hands hold no five singles of a suit: count first, collect only then.
  OneBased<int, kSuitCount> of_suit{};
  for (int i = 1; i <= r_.set_count[single]; ++i) ++of_suit[single_entry(i).suit];
  for (int suit = 1; suit <= kSuitCount; ++suit) {
    int entry = 1;
    for (int f = 0; f < of_suit[suit] / kMaxSetSize; ++f) {
      auto& set = r_.cand_sets[flush][++r_.set_count[flush]];
      for (int j = 1; j <= kMaxSetSize; ++entry)
        if (single_entry(entry).suit == suit) set[j++] = single_entry(entry);
    }
  }
  for (int f = 1; f <= r_.set_count[flush]; ++f) {
    for (int j = 1; j <= kMaxSetSize; ++j) r_.work_cards[j] = r_.cand_sets[flush][f][j];
    remove_from_singles(kMaxSetSize);
  }
}

// One pass over the start positions, fixed in number before it begins. A
// straight leaves the list at once and the scan does not go back, so the card
// that moves into the current position never starts a window.
void ComputerTurn::find_straights() {
  const int starts = r_.set_count[single] - 4;
  for (int i = 1; i <= starts; ++i) {
    if (i + 4 > r_.set_count[single]) continue;
    bool runs = true;
    for (int j = 1; j <= 4; ++j)
      runs = runs && single_entry(i + j).value == single_entry(i + j - 1).value + 1;
    if (!runs) continue;
    auto& set = r_.cand_sets[straight][++r_.set_count[straight]];
    for (int j = 1; j <= kMaxSetSize; ++j) {
      set[j] = single_entry(i + j - 1);
      r_.work_cards[j] = set[j];
    }
    remove_from_singles(kMaxSetSize);
  }
}

// Aces and twos are kept back at the higher levels until the game nears its
// end; level 3 also lets them go when it holds strong sets to play first.
void ComputerTurn::hold_high_singles() {
  const GameState& s = game_.s_;
  const int lvl = level();
  bool hold_high = lvl != 1;
  if (hold_high) {
    if (s.players[seat_].num_played >= 7) hold_high = false;
    for (int i = 1; i <= kSeats; ++i)
      if (i != seat_ && s.players[i].num_played >= 8) hold_high = false;
  }
  if (lvl == 3) {
    if (r_.set_count[triple] > 0 || r_.set_count[four] > 0) hold_high = false;
    for (int k = straight; k <= straight_flush; ++k)
      if (r_.set_count[k] > 1) hold_high = false;
  }
  if (!hold_high) return;
  int high = 0;
  for (int i = 1; i <= r_.set_count[single]; ++i)
    if (single_entry(i).value >= kAce) ++high;
  r_.set_count[single] -= high;
}

// Every match replaces the one before: the set of the highest kind that holds
// the card wins, and within a kind the last such set.
void ComputerTurn::choose_set_with(const TCard& card) {
  for (int k = single; k <= straight_flush; ++k) {
    const int size = set_size(k);
    for (int c = 1; c <= r_.set_count[k]; ++c)
      for (int j = 1; j <= size; ++j) {
        if (!same_card(r_.cand_sets[k][c][j], card)) continue;
        r_.chosen_kind = k;
        for (int m = 1; m <= size; ++m) r_.chosen_set[m] = r_.cand_sets[k][c][m];
      }
  }
}

void ComputerTurn::play_opening() {
  choose_set_with(make_card(kLowestValue, 1));
  assert(r_.chosen_kind != no_kind && "the opening seat holds the lowest card");
  game_.s_.table_kind = r_.chosen_kind;
  play_chosen_set();
}

void ComputerTurn::play_lead() {
  GameState& s = game_.s_;
  const TPlayer& p = s.players[seat_];
  // The lowest card still held, or the highest against a seat about to go out.
  TCard lead_card;
  for (int i = 1; i <= kSlots; ++i) {
    const int j = r_.next_has_one ? kSlots + 1 - i : i;
    if (!p.gone[j]) {
      lead_card = p.cards[j];
      break;
    }
  }
  if (level() == 3)
    for (int k = pair; k <= straight_flush; ++k)
      if (r_.set_count[k] > 1) lead_card = r_.cand_sets[k][1][1];
  choose_set_with(lead_card);
  // An ace or two that the seat holds back stands in no set; it is then led alone.
  if (r_.chosen_kind == no_kind) {
    r_.chosen_kind = single;
    r_.chosen_set[1] = lead_card;
  }
  s.table_kind = r_.chosen_kind;
  s.pass_log.clear();
  play_chosen_set();
}

bool ComputerTurn::choose_first_beating(int kind, int p) {
  const GameState& s = game_.s_;
  for (int c = 1; c <= r_.set_count[kind]; ++c) {
    const CardSet& set = r_.cand_sets[kind][c];
    if (!beats(set[p], s.table_set[p])) continue;
    for (int j = 1; j <= set_size(kind); ++j) r_.chosen_set[j] = set[j];
    return true;
  }
  return false;
}

// Any flush beats a straight. On a flush, one position with a higher value,
// looked for from the top card down, is enough; suits are never compared.
bool ComputerTurn::choose_first_beating_flush() {
  const GameState& s = game_.s_;
  for (int c = 1; c <= r_.set_count[flush]; ++c) {
    const CardSet& set = r_.cand_sets[flush][c];
    bool beat = s.table_kind != flush;
    for (int m = kMaxSetSize; m >= 1 && !beat; --m) beat = set[m].value > s.table_set[m].value;
    if (!beat) continue;
    r_.chosen_set = set;
    return true;
  }
  return false;
}

// Sets of one to four cards answer only their own kind. A five-card set on
// the table is answered by the same kind or, failing that, a higher one.
void ComputerTurn::play_follow() {
  GameState& s = game_.s_;
  bool found = false;
  int kind = s.table_kind;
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
    pass();
    return;
  }
  r_.chosen_kind = kind;
  s.pass_count = 0;
  s.pass_log.clear();
  s.table_kind = kind;
  play_chosen_set();
}

// The order of these steps decides what the status lines show while the seat
// is redrawn: the counters are reset only after the redraw and the win check.
void ComputerTurn::play_chosen_set() {
  GameState& s = game_.s_;
  game_.lay_set(seat_, r_.chosen_set, set_size(s.table_kind));
  game_.display_.update_play_screen(seat_, 0);
  game_.check_for_win(seat_);
  s.pass_count = 0;
  s.pass_log.clear();
}

void ComputerTurn::pass() {
  game_.log_pass(seat_);
  game_.display_.update_play_screen(seat_, 0);
  ++game_.s_.pass_count;
}

}  // namespace quillmoor
