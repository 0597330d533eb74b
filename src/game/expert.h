// The Expert, computer level 4: a player that searches the game as it is. It
// deals the cards it cannot see to the other seats in many ways consistent
// with what it knows, plays each legal move forward through the game's own
// moves, every seat then playing as the computer player, and takes the move
// that wins most often.
#pragma once

#include "analysis_record.h"
#include "game.h"

namespace quillmoor {

// The computer level that plays as the Expert.
inline constexpr int kExpertLevel = 4;

// The Expert's move for the seat to move of a game in play: a set of card codes of the
// seat's hand with its kind, or a pass (kind == no_kind). Reads only what that seat can see;
// changes nothing.
struct ExpertMove {
  Kind kind = no_kind;
  CodeSet cards{};  // the set's codes in ascending card order, cards[1..set_size(kind)]
  friend constexpr bool operator==(const ExpertMove&, const ExpertMove&) = default;
};
ExpertMove expert_move(const Game& game);

// The Expert's turn of the seat to move: its move, made through the game's
// moves as a computer seat makes one.
void play_expert_move(Game& game);

}  // namespace quillmoor
