/*
 * Answers a self-play request: checks its fields, runs the games on the wanted number of threads
 * and writes the summed tally as one JSON object. The range of game numbers is checked before a
 * game is played, and a run with an unfinished game is refused before the reply is begun. Progress
 * is optional and reaches the terminal through a callback that play_games calls on this thread.
 */
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine_json.h"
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

// hardware_concurrency may return 0 when the number of cores is unknown, which the clamp turns
// into 1; 300 cores would give 256.
int thread_count(int requested) {
  if (requested != 0) return requested;
  return static_cast<int>(
      std::clamp(std::thread::hardware_concurrency(), 1u, static_cast<unsigned>(kMostThreads)));
}

}  // namespace

void selfplay_op(const JsonValue& request, OpContext& context) {
  require_known_fields(request, "request", {"op", "games", "seed", "strategy", "first", "threads"});
  const int games = read_int(require_member(request, "games", "games"), "games", 1,
                             context.limits.most_selfplay_games);
  const std::uint64_t seed = read_u64(require_member(request, "seed", "seed"), "seed");
  const std::array<int, kSeats> strategies = read_strategies(request.find("strategy"), "strategy");
  const JsonValue* found_first = request.find("first");
  const std::uint64_t first =
      found_first == nullptr ? 0 : read_u64(*found_first, "first", kLastGame);
  // Compares the room left after first with games - 1, the distance to the run's last game. With
  // first equal to kLastGame, one game passes (0 < 0 is false) and two are refused (0 < 1).
  if (kLastGame - first < static_cast<std::uint64_t>(games) - 1)
    throw RequestError("first: the run's last game, first + games - 1 = " + std::to_string(first) +
                       " + " + std::to_string(games - 1) + ", is past the last game number " +
                       std::to_string(kLastGame));
  const JsonValue* found_threads = request.find("threads");
  const int threads = thread_count(
      found_threads == nullptr ? 1 : read_int(*found_threads, "threads", 0, kMostThreads));

  const auto start = std::chrono::steady_clock::now();
  std::optional<SelfPlayProgress> progress;
  // Stays empty when no progress is wanted, and play_batches tests for that before calling it.
  GamesDone games_done;
  if (context.limits.progress) {
    progress.emplace(*context.limits.progress, static_cast<std::uint64_t>(games), start);
    // Captures progress by reference, so progress must stay engaged until play_games has returned.
    games_done = [&](std::uint64_t done) {
      progress->update(done, std::chrono::steady_clock::now());
    };
  }
  const SelfPlayRun run =
      play_games(seed, strategies, first, static_cast<std::uint64_t>(games), threads, games_done);
  // Destroying the display erases its line now, before an error is thrown or the reply is written.
  progress.reset();
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (run.unfinished_game)
    throw RequestError("selfplay: game " + std::to_string(*run.unfinished_game) +
                       " did not end within " + std::to_string(SelfPlay::kMostMovesPerGame) +
                       " moves");

  const SelfPlayTally& tally = run.tally;
  JsonWriter& out = context.reply;
  out.begin_object();
  out.key("games");
  out.unsigned_integer(tally.games);
  out.key("wins");
  out.begin_array();
  for (const std::uint64_t wins : tally.wins) out.unsigned_integer(wins);
  out.end_array();
  out.key("plays");
  out.unsigned_integer(tally.plays);
  out.key("passes");
  out.unsigned_integer(tally.passes);
  out.key("checksum");
  // The checksum uses all 64 bits and can pass 2^53, beyond which a reader that keeps numbers as
  // doubles would round it, so it goes out as text.
  out.string(checksum_hex(tally.checksum));
  out.key("seconds");
  // Written as nlohmann-json writes a double: the shortest text that reads back as it.
  out.raw(json(seconds.count()).dump());
  out.end_object();
}

}  // namespace quillmoor::engine
