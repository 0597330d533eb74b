/*
 * Builds a full game state from a few named cards by dealing out the whole deck. The named cards
 * are taken from a Rest first, and what is left then fills the hands in card order, so the same
 * setup gives the same position each time. The order of the steps in make_position decides which
 * cards count as held and which as played.
 */
#include "position_builder.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace quillmoor::testing {

namespace {

// Sorts lowest first: a comes before b when b beats a.
bool card_order(const TCard& a, const TCard& b) {
  return beats(b, a);
}

struct Slot {
  TCard card;
  bool gone;
};

// The cards of the deck that no field has placed yet, in card order.
class Rest {
 public:
  Rest() {
    for (int value = kLowestValue; value <= kHighestValue; ++value)
      for (int suit = 1; suit <= kSuitCount; ++suit) cards_.push_back(make_card(value, suit));
  }

  bool has(const TCard& c) const {
    return std::any_of(cards_.begin(), cards_.end(),
                       [&](const TCard& r) { return same_card(r, c); });
  }

  // Each card can be taken once, which is how a card named in two fields is caught.
  void take(const TCard& c) {
    const auto found =
        std::find_if(cards_.begin(), cards_.end(), [&](const TCard& r) { return same_card(r, c); });
    if (found == cards_.end()) throw std::invalid_argument(to_text(c) + " is placed twice");
    cards_.erase(found);
  }

  TCard take_lowest() {
    if (cards_.empty()) throw std::invalid_argument("the deck ran out");
    const TCard c = cards_.front();
    cards_.erase(cards_.begin());
    return c;
  }

  // Sorts again because take_lowest relies on the lowest card being in front.
  void put_back(const std::vector<TCard>& list) {
    cards_.insert(cards_.end(), list.begin(), list.end());
    std::sort(cards_.begin(), cards_.end(), card_order);
  }

 private:
  std::vector<TCard> cards_;
};

}  // namespace

TCard card(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) throw std::invalid_argument("no card: " + std::string(text));
  // std::stoi throws std::invalid_argument itself when there is no number, so "x/1" is refused
  // before is_real_card is asked.
  const TCard c = make_card(std::stoi(std::string(text.substr(0, slash))),
                            std::stoi(std::string(text.substr(slash + 1))));
  if (!is_real_card(c)) throw std::invalid_argument("no card: " + std::string(text));
  return c;
}

std::vector<TCard> cards(std::string_view text) {
  std::vector<TCard> result;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) result.push_back(card(word));
  return result;
}

OneBased<TCard, kMaxSetSize> card_set(std::string_view text) {
  OneBased<TCard, kMaxSetSize> set;
  const std::vector<TCard> list = cards(text);
  if (list.size() > kMaxSetSize) throw std::invalid_argument("more than five cards");
  for (std::size_t i = 0; i < list.size(); ++i) set[static_cast<int>(i) + 1] = list[i];
  return set;
}

std::string to_text(const TCard& c) {
  return std::to_string(c.value) + "/" + std::to_string(c.suit);
}

// Works in a fixed order: held cards, the table, 3/1, the cards held from the rest, and last the
// played cards that fill each hand to 13. Four hands of 13 use up the deck exactly.
GameState make_position(const PositionSetup& setup) {
  Rest rest;
  std::array<std::vector<Slot>, kSeats> hands;
  auto hand = [&](int seat) -> std::vector<Slot>& {
    return hands[static_cast<std::size_t>(seat - 1)];
  };
  auto from_rest = [&](int seat) {
    return setup.held_from_rest[static_cast<std::size_t>(seat - 1)];
  };

  for (int seat = 1; seat <= kSeats; ++seat)
    for (const TCard& c : cards(setup.held[static_cast<std::size_t>(seat - 1)])) {
      rest.take(c);
      hand(seat).push_back({c, false});
    }
  const std::vector<TCard> table = cards(setup.table);
  // The table cards leave the rest even when no seat laid them, so that the dealing of held cards
  // below cannot hand one out.
  for (const TCard& c : table) {
    rest.take(c);
    if (setup.laid_by != 0) hand(setup.laid_by).push_back({c, true});
  }
  // Has to come before the held cards are dealt, as take_lowest would otherwise give 3/1 out first
  // as a held card. The loop stops once 3/1 is placed, and does nothing if a field named it.
  const TCard lowest = make_card(kLowestValue, 1);
  for (int seat = 1; seat <= kSeats && rest.has(lowest); ++seat)
    if (hand(seat).size() + static_cast<std::size_t>(from_rest(seat)) < kSlots) {
      rest.take(lowest);
      hand(seat).push_back({lowest, true});
    }
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int i = 0; i < from_rest(seat); ++i) hand(seat).push_back({rest.take_lowest(), false});
  // The held cards are dealt by now, so the table cards can only fall into played slots.
  if (setup.laid_by == 0) rest.put_back(table);

  GameState s;
  s.game_mode = GameMode::playing;
  for (int seat = 1; seat <= kSeats; ++seat) {
    std::vector<Slot>& slots = hand(seat);
    if (slots.size() > kSlots)
      throw std::invalid_argument("seat " + std::to_string(seat) + " holds more than 13 cards");
    while (slots.size() < kSlots) slots.push_back({rest.take_lowest(), true});
    std::sort(slots.begin(), slots.end(),
              [](const Slot& a, const Slot& b) { return card_order(a.card, b.card); });
    TPlayer& p = s.players[seat];
    for (int j = 1; j <= kSlots; ++j) {
      p.cards[j] = slots[static_cast<std::size_t>(j - 1)].card;
      p.gone[j] = slots[static_cast<std::size_t>(j - 1)].gone;
      // Comes to 13 less the cards held, so it always agrees with the gone marks.
      p.num_played += p.gone[j] ? 1 : 0;
    }
    p.is_human = seat == kHumanSeat;
    p.horizontal = seat % 2 == 0;
    p.strategy = setup.strategies[static_cast<std::size_t>(seat - 1)];
  }
  auto on_table = [&](const TCard& c) {
    return std::any_of(table.begin(), table.end(), [&](const TCard& t) { return same_card(t, c); });
  };
  // Table cards are left out here and added after the loop, so that they end up on top of the pile
  // and are not counted twice. The others go in by seat and slot, not in an order of play.
  for (const TPlayer& p : s.players)
    for (int j = 1; j <= kSlots; ++j)
      if (p.gone[j] && !on_table(p.cards[j])) s.pile[++s.pile_count] = p.cards[j];
  for (const TCard& c : table) s.pile[++s.pile_count] = c;
  s.table_set = card_set(setup.table);
  s.table_kind = setup.table_kind;
  s.sel = s.table_set;
  // Taken from the kind, not from the number of table cards, so a setup has to name a kind that
  // fits its table.
  s.sel_count = set_size(setup.table_kind);
  s.pass_count = setup.pass_count;
  s.pass_log = setup.pass_log;
  s.cur_player = setup.cur_player;
  return s;
}

// Works on its own copy, so the caller's state keeps its picks.
GameState without_picks(GameState position) {
  for (TPlayer& p : position.players)
    for (TCard& c : p.cards) c.selected = false;
  return position;
}

}  // namespace quillmoor::testing
