// Shared pieces of the computer player's tests: the hands of a position by
// the seat to move and what the others have played, and the candidate sets and
// the move written as text.
#pragma once

#include <array>
#include <string>
#include <string_view>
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

// The seat to move holds `hand`, the others no written card.
inline std::array<std::string, kSeats> mover_holds(std::string_view hand) {
  std::array<std::string, kSeats> held;
  held[kMover - 1] = hand;
  return held;
}

// The seat to move plays at `level`, the others at level 1.
inline std::array<int, kSeats> mover_at_level(int level) {
  std::array<int, kSeats> levels = {1, 1, 1, 1};
  levels[kMover - 1] = level;
  return levels;
}

// The others hold the lowest cards of the rest, as many as they hold after
// playing played[seat - 1] cards; the seat to move holds only its hand.
inline std::array<int, kSeats> others_hold_after_playing(const std::array<int, kSeats>& played) {
  std::array<int, kSeats> held{};
  for (int seat = 1; seat <= kSeats; ++seat)
    if (seat != kMover)
      held[static_cast<std::size_t>(seat - 1)] =
          kSlots - played[static_cast<std::size_t>(seat - 1)];
  return held;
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
