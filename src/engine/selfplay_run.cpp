#include "selfplay_run.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/expert.h"

namespace quillmoor::engine {

namespace {

// Games are handed out in batches of a fraction of a millisecond of play, or
// more: small enough that a thread held up by the machine leaves the rest to
// the others, large enough that the threads seldom meet at the counter. A
// game with an Expert seat takes milliseconds on its own.
std::uint64_t batch_size(const std::array<int, kSeats>& strategies) {
  const bool expert =
      std::find(strategies.begin(), strategies.end(), kExpertLevel) != strategies.end();
  return expert ? 1 : 64;
}

// One thread's share: batches taken from the counter until none is left.
// Each thread owns its game, so the threads share nothing else while they play.
// `done` counts the games that have ended, batch by batch.
SelfPlayRun play_batches(std::uint64_t seed, const std::array<int, kSeats>& strategies,
                         std::uint64_t first, std::uint64_t games, std::atomic<std::uint64_t>& next,
                         std::atomic<std::uint64_t>& done, const GamesDone& games_done) {
  SelfPlayRun run;
  const std::uint64_t batch = batch_size(strategies);
  const auto selfplay = std::make_unique<SelfPlay>(seed, strategies);
  for (std::uint64_t begin = next.fetch_add(batch); begin < games; begin = next.fetch_add(batch)) {
    const std::uint64_t end = std::min(begin + batch, games);
    for (std::uint64_t game = first + begin; game < first + end; ++game)
      if (!selfplay->play_game(game) && !run.unfinished_game) run.unfinished_game = game;
    const std::uint64_t ended = done.fetch_add(end - begin) + (end - begin);
    if (games_done) games_done(ended);
  }
  run.tally = selfplay->tally();
  return run;
}

// SIGINT and SIGTERM blocked on the calling thread while it lives, so that
// the threads it starts leave them to it: the thread that writes the progress
// line is then the one that erases it when they end the program.
class StopSignalsBlocked {
 public:
  StopSignalsBlocked() {
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, &before_);
  }
  ~StopSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  StopSignalsBlocked(const StopSignalsBlocked&) = delete;
  StopSignalsBlocked& operator=(const StopSignalsBlocked&) = delete;

 private:
  sigset_t before_;
};

}  // namespace

SelfPlayRun play_games(std::uint64_t seed, const std::array<int, kSeats>& strategies,
                       std::uint64_t first, std::uint64_t games, int threads,
                       const GamesDone& games_done) {
  const std::uint64_t batch = batch_size(strategies);
  const std::uint64_t batches = (games + batch - 1) / batch;
  const auto parts = std::clamp<std::uint64_t>(static_cast<std::uint64_t>(std::max(threads, 1)), 1,
                                               std::max<std::uint64_t>(batches, 1));
  std::atomic<std::uint64_t> next{0};
  std::atomic<std::uint64_t> done{0};
  const GamesDone none;
  std::vector<SelfPlayRun> runs(parts);
  {
    std::vector<std::jthread> workers;
    {
      const StopSignalsBlocked blocked;
      for (std::uint64_t part = 1; part < parts; ++part)
        workers.emplace_back([&, part] {
          runs[part] = play_batches(seed, strategies, first, games, next, done, none);
        });
    }
    runs[0] = play_batches(seed, strategies, first, games, next, done, games_done);
  }
  // Every game is played whatever becomes of the others, so the lowest one
  // that did not end is found whichever thread played it.
  SelfPlayRun whole;
  for (const SelfPlayRun& run : runs) {
    whole.tally += run.tally;
    if (run.unfinished_game &&
        (!whole.unfinished_game || *run.unfinished_game < *whole.unfinished_game))
      whole.unfinished_game = run.unfinished_game;
  }
  return whole;
}

}  // namespace quillmoor::engine
