#include "selfplay_run.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace quillmoor::engine {

namespace {

SelfPlayRun play_range(std::uint64_t seed, const std::array<int, kSeats>& levels,
                       std::uint64_t first, std::uint64_t end) {
  SelfPlayRun run;
  // Each part owns its game, so the threads share nothing while they play.
  const auto selfplay = std::make_unique<SelfPlay>(seed, levels);
  for (std::uint64_t game = first; game < end; ++game) {
    if (!selfplay->play_game(game)) {
      run.unfinished_game = game;
      break;
    }
  }
  run.tally = selfplay->tally();
  return run;
}

}  // namespace

SelfPlayRun play_games(std::uint64_t seed, const std::array<int, kSeats>& levels,
                       std::uint64_t first, std::uint64_t games, int threads) {
  const auto parts = static_cast<std::uint64_t>(std::clamp<std::uint64_t>(
      static_cast<std::uint64_t>(threads), 1, std::max<std::uint64_t>(games, 1)));
  std::vector<SelfPlayRun> runs(parts);
  // Part p starts after the first p parts; the first games % parts parts
  // take one game more than the rest.
  const auto bound = [&](std::uint64_t part) {
    return first + games / parts * part + std::min(part, games % parts);
  };
  {
    std::vector<std::jthread> workers;
    for (std::uint64_t part = 1; part < parts; ++part)
      workers.emplace_back(
          [&, part] { runs[part] = play_range(seed, levels, bound(part), bound(part + 1)); });
    runs[0] = play_range(seed, levels, bound(0), bound(1));
  }
  SelfPlayRun whole;
  for (const SelfPlayRun& run : runs) {
    whole.tally += run.tally;
    if (run.unfinished_game && !whole.unfinished_game) whole.unfinished_game = run.unfinished_game;
  }
  return whole;
}

}  // namespace quillmoor::engine
