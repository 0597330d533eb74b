// What the two information lines of the table tell, as values: whose turn it
// is, what that seat just did and who passed since the last set was laid.
#pragma once

#include <array>

#include "game_state.h"

namespace quillmoor {

struct StatusReport {
  enum class Turn {
    none,             // no game started yet: the table writes nothing
    computer_played,  // a computer seat laid the set on the table
    computer_passed,  // a computer seat has just passed on it
    human,            // the human's turn
  };
  Turn turn = Turn::none;
  Seat seat = 0;                  // cur_player
  bool control = false;           // the seat to move has control
  bool set_laid = false;          // a set has been laid in this game
  bool centre_shows_set = false;  // the centre shows two or more cards
  // The seats that passed since the last set, in order; none before the first.
  std::array<Seat, kSeats - 1> passes{};
  int pass_count = 0;
};

// centre_shows_set: the centre shows two or more cards.
StatusReport status_report(const GameState& state, bool centre_shows_set);

// The cards the centre of the table shows: the set to beat once a set has
// been laid in the game, none before.
int centre_card_count(const GameState& state);

}  // namespace quillmoor
