// Whole games with all four seats played by the computer player, from seeded
// deals, counted and fingerprinted move by move.
#pragma once

#include <array>
#include <cstdint>

#include "game/game.h"
#include "game/recording_display.h"
#include "move_checksum.h"

namespace quillmoor::engine {

struct SelfPlayTally {
  int games = 0;
  std::array<int, kSeats> wins{};  // wins[seat - 1]
  std::int64_t plays = 0;          // sets laid
  std::int64_t passes = 0;
  MoveChecksum checksum;  // every move of every game, in order
};

class SelfPlay {
 public:
  // One seeded generator deals every game in turn, so the games differ and the
  // same seed always gives the same games.
  SelfPlay(std::uint64_t seed, const std::array<int, kSeats>& levels);
  SelfPlay(const SelfPlay&) = delete;
  SelfPlay& operator=(const SelfPlay&) = delete;

  // Plays one game to its end. False when it has not ended after the most
  // moves a game can take, which only a fault of the computer player allows.
  bool play_game();

  const SelfPlayTally& tally() const { return tally_; }

  // A game has at most 52 plays, and at most three passes follow each play.
  static constexpr int kMostMovesPerGame = kDeckSize * kSeats;

 private:
  void note_move(int pile_before);

  NullDisplay display_;
  SeededRandom random_;
  Game game_;
  SelfPlayTally tally_;
};

}  // namespace quillmoor::engine
