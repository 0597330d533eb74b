// The two information lines of the table, computed from the game state.
#pragma once

#include <string>

#include "game_state.h"

namespace quillmoor {

struct StatusLines {
  std::string line1;
  std::string line2;
};

// centre_shows_set: the centre shows two or more cards. Not meaningful before
// the first game (cur_player 0), when the table writes nothing.
StatusLines status_lines(const GameState& state, bool centre_shows_set);
// The same into `lines`, whose texts keep their room from one call to the next.
void fill_status_lines(const GameState& state, bool centre_shows_set, StatusLines& lines);

// The cards the centre of the table shows: the set to beat once a set has
// been laid in the game, none before.
int centre_card_count(const GameState& state);

}  // namespace quillmoor
