// Shared pieces of the computer player's tests: filling the hands of the
// seats a position does not write out, and the candidate sets and the move
// written as text.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/computer_turn.h"
#include "game/game_state.h"
#include "position_builder.h"

namespace quillmoor::testing {

// The seat to move in the tables of positions: seat 1 before it laid the
// table set, seat 3 moves next.
inline constexpr int kMover = 2;

inline std::string cards_text(const std::vector<TCard>& list) {
  std::string text;
  for (const TCard& c : list) {
    if (!text.empty()) text += ' ';
    text += to_text(c);
  }
  return text;
}

// Every seat whose hand the position leaves empty gets the lowest cards that no
// written hand and no table card uses, as many as it holds after playing
// played[seat - 1] cards.
inline void fill_hands(PositionSetup& setup, const std::array<int, kSeats>& played) {
  std::vector<TCard> used = cards(setup.table);
  for (const std::string& hand : setup.held)
    for (const TCard& c : cards(hand)) used.push_back(c);
  std::vector<TCard> free;
  for (int value = kLowestValue; value <= kHighestValue; ++value)
    for (int suit = 1; suit <= kSuitCount; ++suit) {
      const TCard c = make_card(value, suit);
      if (std::none_of(used.begin(), used.end(), [&](const TCard& u) { return same_card(u, c); }))
        free.push_back(c);
    }
  auto next = free.begin();
  for (std::size_t s = 0; s < setup.held.size(); ++s) {
    if (!setup.held[s].empty()) continue;
    const auto count = static_cast<std::ptrdiff_t>(kSlots - played[s]);
    setup.held[s] = cards_text(std::vector<TCard>(next, next + count));
    next += count;
  }
}

// The candidate sets of one kind, cards by position, sets joined by " | ";
// the singles list as one list.
inline std::string sets_text(const AnalysisRecord& r, Kind kind) {
  const std::string between = kind == single ? " " : " | ";
  std::string text;
  for (int c = 1; c <= r.set_count[kind]; ++c) {
    std::vector<TCard> set;
    for (int j = 1; j <= set_size(kind); ++j) set.push_back(card_of_code(r.cand_sets[kind][c][j]));
    if (c > 1) text += between;
    text += cards_text(set);
  }
  return text;
}

// The chosen set, as many cards as its kind holds.
inline std::string chosen_text(const AnalysisRecord& r) {
  std::vector<TCard> set;
  for (int j = 1; j <= set_size(r.chosen_kind); ++j) set.push_back(card_of_code(r.chosen_set[j]));
  return cards_text(set);
}

// What the seat did between the two states: "pass", or the kind laid and its
// cards in the order they lie on the table.
inline std::string move_text(const GameState& before, const GameState& after, int seat) {
  if (after.pile_count > before.pile_count) {
    std::string text(kind_name(after.table_kind));
    for (int i = 1; i <= set_size(after.table_kind); ++i) {
      text += ' ';
      text += to_text(after.table_set[i]);
    }
    return text;
  }
  if (after.pass_count == before.pass_count + 1 &&
      after.pass_log == before.pass_log + seat_digit(seat))
    return "pass";
  return "no move";
}

}  // namespace quillmoor::testing
