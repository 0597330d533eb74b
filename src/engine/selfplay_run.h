// A self-play run split over threads. The threads take the run's games in
// small batches as they come free, and their tallies are added, so the answer
// does not depend on the number of threads nor on which thread played what.
#pragma once

#include <functional>
#include <optional>

#include "selfplay.h"

namespace quillmoor::engine {

struct SelfPlayRun {
  SelfPlayTally tally;  // of the games that ended
  // The lowest-numbered game that did not end, if any did not.
  std::optional<std::uint64_t> unfinished_game;
};

// Told, on the calling thread after each batch it plays, how many games of
// the run have ended.
using GamesDone = std::function<void(std::uint64_t done)>;

// Plays games first .. first + games - 1 on `threads` threads (at least one;
// never more than there are batches of games), the calling thread among
// them; the others leave SIGINT and SIGTERM to it. Every game is played, also
// after one that did not end.
SelfPlayRun play_games(std::uint64_t seed, const std::array<int, kSeats>& strategies,
                       std::uint64_t first, std::uint64_t games, int threads,
                       const GamesDone& games_done = {});

}  // namespace quillmoor::engine
