// Whole games with all four seats played by the computer player, from seeded
// deals, counted and fingerprinted move by move.
#pragma once

#include <array>
#include <cstdint>

#include "english/recording_display.h"
#include "game/game.h"
#include "move_checksum.h"

namespace quillmoor::engine {

// Games are numbered 0 .. kLastGame: every number a JSON reader that keeps
// numbers as doubles reads exactly.
inline constexpr std::uint64_t kLastGame = (std::uint64_t{1} << 53) - 1;

// The seed of the generator that deals game `game` (counted from 0) of a run
// with seed `run_seed`. Every game has a generator of its own, so any game
// can be dealt, played or replayed without the games before it.
constexpr std::uint64_t game_seed(std::uint64_t run_seed, std::uint64_t game) {
  return mix64(mix64(run_seed) + game);
}

// The tally of some games of a run. Every field is a sum over the games, so
// the tallies of the parts of a run add up to the tally of the whole.
struct SelfPlayTally {
  std::uint64_t games = 0;
  std::array<std::uint64_t, kSeats> wins{};  // wins[seat - 1]
  std::uint64_t plays = 0;                   // sets laid
  std::uint64_t passes = 0;
  // The sum, modulo 2^64, of each game's move hash times 2i + 1, i the game's
  // number: the odd factor keeps the games apart and makes no hash vanish.
  std::uint64_t checksum = 0;

  SelfPlayTally& operator+=(const SelfPlayTally& part);
  friend bool operator==(const SelfPlayTally&, const SelfPlayTally&) = default;
};

class SelfPlay {
 public:
  SelfPlay(std::uint64_t seed, const std::array<int, kSeats>& strategies);
  SelfPlay(const SelfPlay&) = delete;
  SelfPlay& operator=(const SelfPlay&) = delete;

  // Deals game `game` of the run and plays it to its end. False when it has
  // not ended after the most moves a game can take, which only a fault of
  // the computer player allows; the game is then not counted.
  bool play_game(std::uint64_t game);

  const SelfPlayTally& tally() const { return tally_; }
  // The last game played, as it ended.
  const GameState& last_game() const { return game_.state(); }

  // A game has at most 52 plays, and at most three passes follow each play.
  static constexpr int kMostMovesPerGame = kDeckSize * kSeats;

 private:
  void note_move(int pile_before, MoveChecksum& moves, SelfPlayTally& game_tally);

  std::uint64_t seed_;
  NullDisplay display_;
  SeededRandom random_{0};
  Game game_;
  SelfPlayTally tally_;
};

}  // namespace quillmoor::engine
