/*
 * Completes a sketched card position into a full four-seat one and returns it as JSON. The setters
 * only record what a case names and can be chained in any order; build() then deals from one
 * sorted deck of 52, where a card leaves the pool as it is dealt, so none turns up in two hands.
 * The free functions below start from a built position and overwrite single fields for the start
 * and the opening move of a game.
 */
#include "position_builder.h"

#include <algorithm>
#include <stdexcept>

namespace quillmoor::engine::testing {

namespace {

// Ordered by value first and suit second, so 3/4 comes before 4/1 and 3/1 is the lowest card.
struct Card {
  int value;
  int suit;
  bool operator<(const Card& other) const {
    return value != other.value ? value < other.value : suit < other.suit;
  }
  bool operator==(const Card&) const = default;
};

// "10/3" gives value 10 and suit 3; std::stoi throws where a half has no number.
Card parse(const std::string& text) {
  const auto slash = text.find('/');
  return Card{std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1))};
}

std::string text(const Card& card) {
  return std::to_string(card.value) + "/" + std::to_string(card.suit);
}

// The order ignores gone, so played and held cards of a hand sort together.
struct Slot {
  Card card;
  bool gone;
  bool operator<(const Slot& other) const { return card < other.card; }
};

// Takes the lowest card of the pool.
Card take(std::vector<Card>& pool) {
  // The pool must be sorted for the front to be the lowest card; erasing keeps it so.
  if (pool.empty()) throw std::logic_error("position builder: the deck ran out");
  const Card card = pool.front();
  pool.erase(pool.begin());
  return card;
}

}  // namespace

// The flag tells an empty list from no list: holds(1, {}) is a seat that has played everything,
// while a seat never named gets its default count.
PositionBuilder& PositionBuilder::holds(int seat, Cards cards) {
  held_[static_cast<std::size_t>(seat - 1)] = std::move(cards);
  held_given_[static_cast<std::size_t>(seat - 1)] = true;
  return *this;
}

// Has no effect on a seat whose cards are given by holds().
PositionBuilder& PositionBuilder::holds_count(int seat, int n) {
  held_count_[static_cast<std::size_t>(seat - 1)] = n;
  return *this;
}

// The order of the cards is kept in the output. With laid_by 0 they are taken from no hand.
PositionBuilder& PositionBuilder::table(int kind, Cards cards, int laid_by) {
  table_kind_ = kind;
  table_set_ = std::move(cards);
  laid_by_ = laid_by;
  return *this;
}

PositionBuilder& PositionBuilder::turn(int seat, int pass_count, std::string pass_log) {
  cur_player_ = seat;
  pass_count_ = pass_count;
  pass_log_ = std::move(pass_log);
  return *this;
}

PositionBuilder& PositionBuilder::strategy(std::array<int, 4> levels) {
  levels_ = levels;
  return *this;
}

json PositionBuilder::build() const {
  std::vector<Card> pool;
  for (int suit = 1; suit <= 4; ++suit)
    for (int value = 3; value <= 15; ++value) pool.push_back({value, suit});
  // Removes a named card from the pool, or throws when an earlier claim already took it.
  auto claim = [&](const std::string& card_text) {
    const auto found = std::find(pool.begin(), pool.end(), parse(card_text));
    if (found == pool.end())
      throw std::logic_error("position builder: " + card_text + " used twice");
    pool.erase(found);
    return parse(card_text);
  };
  // The deck was made suit by suit, and take() needs it in card order.
  std::sort(pool.begin(), pool.end());

  std::array<std::vector<Slot>, 4> hands;
  for (std::size_t s = 0; s < 4; ++s)
    for (const std::string& card : held_[s]) hands[s].push_back({claim(card), false});
  if (laid_by_ != 0)
    for (const std::string& card : table_set_)
      hands[static_cast<std::size_t>(laid_by_ - 1)].push_back({claim(card), true});
  // Every game opens with 3/1: once cards are played, it is among them, in
  // the first hand with a played slot to spare.
  const Card lowest{3, 1};
  // Room is counted with the cards still to be dealt: a seat that laid a pair and is to hold 10
  // reaches 12, so 3/1 fits as its 13th. Seats set to hold 13 have no room, which leaves 3/1
  // unplayed at the start of a game.
  for (std::size_t s = 0; s < 4; ++s) {
    const std::size_t to_hold = held_given_[s] ? 0 : static_cast<std::size_t>(held_count_[s]);
    if (hands[s].size() + to_hold < 13 &&
        std::find(pool.begin(), pool.end(), lowest) != pool.end()) {
      hands[s].push_back({claim("3/1"), true});
      break;
    }
  }
  // After a set of five, a seat with a count of 10 gets only 8 cards to hold.
  for (std::size_t s = 0; s < 4; ++s)
    if (!held_given_[s])
      // A seat that laid the set to beat keeps room in its 13 slots for it.
      for (int i = 0; i < held_count_[s] && hands[s].size() < 13; ++i)
        hands[s].push_back({take(pool), false});
  int pile_count = 0;
  json cards = json::array();
  json gone = json::array();
  for (std::size_t s = 0; s < 4; ++s) {
    // Checked first, because the filling loop would pass over a hand that is already too long.
    if (hands[s].size() > 13) throw std::logic_error("position builder: a hand of more than 13");
    while (hands[s].size() < 13) hands[s].push_back({take(pool), true});
    // Cards were added by origin, not by rank, and gone must follow the same slots as hands.
    std::sort(hands[s].begin(), hands[s].end());
    json hand = json::array();
    json flags = json::array();
    for (const Slot& slot : hands[s]) {
      hand.push_back(text(slot.card));
      flags.push_back(slot.gone);
      pile_count += slot.gone ? 1 : 0;
    }
    cards.push_back(hand);
    gone.push_back(flags);
  }
  return json{{"hands", cards},
              {"gone", gone},
              {"table_set", table_set_},
              {"table_kind", table_kind_},
              {"pass_count", pass_count_},
              {"pile_count", pile_count},
              {"pass_log", pass_log_},
              {"cur_player", cur_player_},
              {"strategy", levels_}};
}

// Counts of 13 keep build() from marking any card as played. The turn given to seat 1 is
// provisional until the holder of 3/1 is known.
json fresh_position(int seat, const Cards& hand) {
  PositionBuilder builder;
  for (int other = 1; other <= 4; ++other) builder.holds_count(other, 13);
  builder.holds(seat, hand);
  json position = builder.turn(1, 3, "s").build();
  // Hands are sorted, so the lowest card can only be in the first slot.
  for (int holder = 1; holder <= 4; ++holder)
    if (position["hands"][static_cast<std::size_t>(holder - 1)][0] == "3/1")
      position["cur_player"] = holder;
  return position;
}

const Cards kOpeningHand = {"3/1", "3/3",  "4/2",  "5/2",  "6/2",  "7/2", "8/1",
                            "9/4", "10/3", "11/1", "12/4", "13/2", "14/1"};

// Marks slots by position, so opening must be the leading cards of kOpeningHand: {"3/1"} sets one
// flag and a pile_count of 1.
json opening_drawn(int kind, const Cards& opening, int pass_count) {
  json position = fresh_position(1, kOpeningHand);
  for (std::size_t slot = 0; slot < opening.size(); ++slot) position["gone"][0][slot] = true;
  position["pile_count"] = static_cast<int>(opening.size());
  position["table_kind"] = kind;
  position["table_set"] = opening;
  position["pass_count"] = pass_count;
  return position;
}

// Set after the copy, so op and position win over fields of the same name in more.
json request(const std::string& op, const json& position, const json& more) {
  json result = more;
  result["op"] = op;
  result["position"] = position;
  return result;
}

}  // namespace quillmoor::engine::testing
