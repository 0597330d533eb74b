#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "json_fields.h"
#include "ops.h"
#include "request_error.h"
#include "selfplay_progress.h"
#include "selfplay_run.h"

namespace quillmoor::engine {

namespace {

// Far more threads than any machine this runs on has cores; 0 asks for one
// per core.
constexpr int kMostThreads = 256;

int thread_count(int requested) {
  if (requested != 0) return requested;
  return static_cast<int>(
      std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMostThreads)));
}

}  // namespace

json selfplay_op(const json& request, const RequestLimits& limits) {
  require_known_fields(request, "request", {"op", "games", "seed", "strategy", "first", "threads"});
  const int games =
      read_int(require_member(request, "games", "games"), "games", 1, limits.most_selfplay_games);
  const std::uint64_t seed = read_u64(require_member(request, "seed", "seed"), "seed");
  const auto found_levels = request.find("strategy");
  const std::array<int, kSeats> levels = found_levels == request.end()
                                             ? std::array<int, kSeats>{1, 1, 1, 1}
                                             : read_levels(*found_levels, "strategy");
  const auto found_first = request.find("first");
  const std::uint64_t first =
      found_first == request.end() ? 0 : read_u64(*found_first, "first", kLastGame);
  if (kLastGame - first < static_cast<std::uint64_t>(games) - 1)
    throw RequestError("first: the run's last game, first + games - 1 = " + std::to_string(first) +
                       " + " + std::to_string(games - 1) + ", is past the last game number " +
                       std::to_string(kLastGame));
  const auto found_threads = request.find("threads");
  const int threads = thread_count(
      found_threads == request.end() ? 1 : read_int(*found_threads, "threads", 0, kMostThreads));

  const auto start = std::chrono::steady_clock::now();
  std::optional<SelfPlayProgress> progress;
  GamesDone games_done;
  if (limits.progress) {
    progress.emplace(*limits.progress, static_cast<std::uint64_t>(games), start);
    games_done = [&](std::uint64_t done) {
      progress->update(done, std::chrono::steady_clock::now());
    };
  }
  const SelfPlayRun run =
      play_games(seed, levels, first, static_cast<std::uint64_t>(games), threads, games_done);
  progress.reset();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (run.unfinished_game)
    throw RequestError("selfplay: game " + std::to_string(*run.unfinished_game) +
                       " did not end within " + std::to_string(SelfPlay::kMostMovesPerGame) +
                       " moves");

  const SelfPlayTally& tally = run.tally;
  return json{{"games", tally.games},
              {"wins", tally.wins},
              {"plays", tally.plays},
              {"passes", tally.passes},
              {"checksum", checksum_hex(tally.checksum)},
              {"seconds", seconds.count()}};
}

}  // namespace quillmoor::engine
