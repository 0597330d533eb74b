// The engine's English words of the two information lines, from the game's
// status report.
#pragma once

#include <string>

#include "game/status_report.h"

namespace quillmoor {

struct StatusLines {
  std::string line1;
  std::string line2;
};

// centre_shows_set: the centre shows two or more cards. Empty before the
// first game (cur_player 0), when the table writes nothing.
StatusLines status_lines(const GameState& state, bool centre_shows_set);
// The same into `lines`, whose texts keep their room from one call to the next.
void fill_status_lines(const GameState& state, bool centre_shows_set, StatusLines& lines);

}  // namespace quillmoor
