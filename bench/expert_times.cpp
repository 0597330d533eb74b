// The Expert's decision times and memory: every decision of the Expert's
// seat in 200 whole games (the seat rotated, against each of levels 1..3),
// each timed alone on the calling thread; then decisions over those
// positions again and again, the resident memory read after the first 1,000
// and after 10,000. Pin it to one core: taskset -c 2 quillmoor-expert-times
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/selfplay.h"
#include "english/recording_display.h"
#include "game/expert.h"
#include "game/expert_knowledge.h"
#include "game/expert_moves.h"
#include "resident_memory.h"

namespace quillmoor {
namespace {

constexpr int kGames = 200;
constexpr int kMemoryDecisions = 10000;

struct Decision {
  GameState position;
  bool searched;  // more than one legal move
};

// Game g seats the Expert at seat g mod 4 + 1, the others at one level.
std::vector<Decision> expert_decisions() {
  std::vector<Decision> decisions;
  for (int g = 0; g < kGames; ++g) {
    std::array<int, kSeats> levels{};
    levels.fill(g / kSeats % 3 + 1);
    levels[static_cast<std::size_t>(g % kSeats)] = kExpertLevel;
    NullDisplay display;
    SeededRandom random{engine::game_seed(1, static_cast<std::uint64_t>(g))};
    Game game(display, random, GameOptions{0, levels});
    game.deal(true);
    while (game.state().in_play()) {
      const Seat seat = game.state().cur_player;
      if (game.player(seat).strategy == kExpertLevel) {
        ExpertMoves moves;
        legal_moves(seat_knowledge(game), moves);
        decisions.push_back({game.state(), moves.count > 1});
      }
      game.computer_play(seat);
      if (game.state().in_play()) game.hand_on();
    }
  }
  return decisions;
}

double at_share(std::vector<double> times, double share) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  const auto i = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1) + 0.5);
  return times[i];
}

void print_row(const char* what, const std::vector<double>& ms) {
  std::printf("| %s | %zu | %.2f | %.2f | %.2f | %.2f |\n", what, ms.size(), at_share(ms, 0.5),
              at_share(ms, 0.9), at_share(ms, 0.99), at_share(ms, 1.0));
}

}  // namespace
}  // namespace quillmoor

int main() {
  using namespace quillmoor;
  const std::vector<Decision> decisions = expert_decisions();
  std::vector<double> all;
  std::vector<double> searched;
  NullDisplay display;
  SeededRandom random{0};
  Game game(display, random);
  int checksum = 0;
  for (const Decision& d : decisions) {
    game.load_position(d.position);
    const auto start = std::chrono::steady_clock::now();
    const ExpertMove move = expert_move(game);
    const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - start;
    checksum += move.kind;
    all.push_back(ms.count());
    if (d.searched) searched.push_back(ms.count());
  }
  std::printf("Expert decisions of %d whole games (ms)\n\n", kGames);
  std::printf("| decisions | count | median | 90th percentile | 99th percentile | longest |\n");
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  print_row("all", all);
  print_row("with more than one legal move", searched);

  long after_first = 0;
  for (int i = 0; i < kMemoryDecisions; ++i) {
    game.load_position(decisions[static_cast<std::size_t>(i) % decisions.size()].position);
    checksum += expert_move(game).kind;
    if (i + 1 == 1000) after_first = resident_kib(getpid());
  }
  std::printf("\nresident memory: %ld KiB after 1,000 decisions, %ld KiB after %d (moves %d)\n",
              after_first, resident_kib(getpid()), kMemoryDecisions, checksum);
  return 0;
}
