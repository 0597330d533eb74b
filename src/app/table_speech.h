// The sentences the window speaks to a screen reader beyond what the table
// shows. The library's table words name the cards, sets and seats; these
// are built from them.
#pragma once

#include <QString>

#include "game/game_state.h"

namespace quillmoor::speech {

// What the winner's box tells besides its text, while the winning set lies
// on the table: "Player 3 laid the Ten of hearts, its last card."; for the
// human, "You win."
QString win_words(const GameState& state);

}  // namespace quillmoor::speech
