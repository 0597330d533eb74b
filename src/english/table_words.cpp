/*
 * Describes cards, sets, hands and turns in English. The functions build on one another: card_name
 * supplies the words for set_words, which in turn serves the table, turn, play and hint texts.
 * Those that read a game state check that the centre holds cards before they name the set on the
 * table.
 */
#include "table_words.h"

#include <array>

#include "game/status_report.h"
#include "texts.h"

namespace quillmoor {

std::string card_name(const TCard& card) {
  static constexpr std::array<const char*, 13> values = {"Three", "Four", "Five", "Six",  "Seven",
                                                         "Eight", "Nine", "Ten",  "Jack", "Queen",
                                                         "King",  "Ace",  "Two"};
  static constexpr std::array<const char*, 4> suits = {"diamonds", "clubs", "hearts", "spades"};
  // Must come before the lookups below, which index both arrays straight from the card's value and
  // suit. Value kLowestValue with suit 1 gives "Three of diamonds".
  if (!is_real_card(card)) return {};
  return std::string(values[static_cast<std::size_t>(card.value - kLowestValue)]) + " of " +
         suits[static_cast<std::size_t>(card.suit - 1)];
}

std::string kind_words(Kind kind) {
  std::string words(kind_name(kind));
  for (char& c : words)
    if (c == '_') c = ' ';
  return words;
}

// Cards are read from index 1 to n. Three cards come out as the kind, a comma, then "a, b and c";
// a set of one card is just the card's name, without its kind.
std::string set_words(Kind kind, const CardSet& cards) {
  const int n = set_size(kind);
  std::string words = n > 1 ? kind_words(kind) + ", " : std::string();
  for (int i = 1; i <= n; ++i) {
    if (i > 1) words += i == n ? " and " : ", ";
    words += card_name(cards[i]);
  }
  return words;
}

namespace {

std::string count_words(int cards) {
  return std::to_string(cards) + (cards == 1 ? " card" : " cards");
}

// Cards still in hand are worked out from the number played, so a seat that has played none holds
// kSlots.
int held(const GameState& state, Seat seat) {
  return kSlots - state.players[seat].num_played;
}

}  // namespace

std::string seat_words(const GameState& state, Seat seat) {
  return std::string(texts::kPlayer) + seat_digit(seat) + ", " + count_words(held(state, seat));
}

std::string hand_words(const GameState& state, Seat seat) {
  return "Your hand, " + count_words(held(state, seat));
}

std::string table_words(const GameState& state) {
  if (centre_card_count(state) == 0) return "Table: empty";
  // set_words leaves out the kind for one card, so "single, " is added here.
  return std::string("Table: ") + (state.table_kind == single ? "single, " : "") +
         set_words(state.table_kind, state.table_set);
}

std::string turn_words(const GameState& state) {
  // The range check on cur_player must stand before the players lookup, which uses it as an index;
  // a computer seat's turn gives an empty text.
  if (!state.in_play() || state.cur_player < 1 || state.cur_player > kSeats ||
      !state.players[state.cur_player].is_human)
    return {};
  std::string words = "Your turn";
  if (state.has_control()) words += ", you have control";
  if (centre_card_count(state) > 0)
    words += ". The last set played: " + set_words(state.table_kind, state.table_set);
  return words + ".";
}

std::string own_play_words(Kind kind, const CardSet& cards) {
  return "You played the " + set_words(kind, cards) + ".";
}

std::string own_pass_words() {
  return "You passed.";
}

std::string hint_words(Kind kind, const CardSet& cards) {
  // no_kind means that no set is suggested, so it is answered before cards is read.
  if (kind == no_kind) return "Hint: pass";
  return std::string("Hint: ") + (kind == single ? "single, " : "") + set_words(kind, cards);
}

}  // namespace quillmoor
