/*
 * Plays seeded games one move at a time and sums the finished ones. play_game reseeds the
 * generator, starts a game and steps it until play ends, while note_move tells a play from a pass
 * by whether the pile grew. Each game gathers its counts in a local tally that joins tally_ only
 * at its end, so an abandoned game adds nothing.
 */
#include "selfplay.h"

namespace quillmoor::engine {

SelfPlayTally& SelfPlayTally::operator+=(const SelfPlayTally& part) {
  games += part.games;
  for (std::size_t seat = 0; seat < wins.size(); ++seat) wins[seat] += part.wins[seat];
  plays += part.plays;
  passes += part.passes;
  checksum += part.checksum;
  return *this;
}

SelfPlay::SelfPlay(std::uint64_t seed, const std::array<int, kSeats>& strategies)
    : seed_(seed), game_(display_, random_, GameOptions{0, strategies}) {}

bool SelfPlay::play_game(std::uint64_t game) {
  random_ = SeededRandom(game_seed(seed_, game));
  MoveChecksum moves;
  SelfPlayTally played;
  game_.start_play();
  // start_play counts as the first move, measured against an empty pile, so count begins at 1.
  note_move(0, moves, played);
  int count = 1;
  while (game_.state().in_play()) {
    if (count == kMostMovesPerGame) return false;
    const int pile_before = game_.state().pile_count;
    game_.continue_turn();
    note_move(pile_before, moves, played);
    ++count;
  }
  played.games = 1;
  // The seat holding the turn when play ends is the winner; seat 1 counts in wins[0].
  ++played.wins[static_cast<std::size_t>(game_.state().cur_player - 1)];
  played.checksum = moves.value() * (2 * game + 1);
  tally_ += played;
  return true;
}

// The seat that moved still has the turn; cards added to the pile are its play.
void SelfPlay::note_move(int pile_before, MoveChecksum& moves, SelfPlayTally& game_tally) {
  const GameState& state = game_.state();
  const int laid = state.pile_count - pile_before;
  if (laid > 0) {
    // The pile is indexed from 1: when it grows from 5 to 7 cards, the new ones are pile[6] and
    // pile[7].
    moves.add_play(state.cur_player, state.table_kind, &state.pile[pile_before + 1], laid);
    ++game_tally.plays;
  } else {
    moves.add_pass(state.cur_player);
    ++game_tally.passes;
  }
}

}  // namespace quillmoor::engine
