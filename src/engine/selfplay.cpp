#include "selfplay.h"

namespace quillmoor::engine {

SelfPlay::SelfPlay(std::uint64_t seed, const std::array<int, kSeats>& levels)
    : random_(seed), game_(display_, random_, GameOptions{0, levels}) {}

bool SelfPlay::play_game() {
  game_.start_play();
  note_move(0);
  int moves = 1;
  while (game_.state().game_mode != 0) {
    if (moves == kMostMovesPerGame) return false;
    const int pile_before = game_.state().pile_count;
    game_.continue_turn();
    note_move(pile_before);
    ++moves;
  }
  ++tally_.games;
  ++tally_.wins[static_cast<std::size_t>(game_.state().cur_player - 1)];
  return true;
}

// The seat that moved still has the turn; cards added to the pile are its play.
void SelfPlay::note_move(int pile_before) {
  const GameState& state = game_.state();
  const int laid = state.pile_count - pile_before;
  if (laid > 0) {
    tally_.checksum.add_play(state.cur_player, state.table_kind, &state.pile[pile_before + 1],
                             laid);
    ++tally_.plays;
  } else {
    tally_.checksum.add_pass(state.cur_player);
    ++tally_.passes;
  }
}

}  // namespace quillmoor::engine
