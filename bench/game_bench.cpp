// The game library's hot paths: the deal, the computer player's analysis and
// move, the rule check of the human's sets, whole self-play games and
// self-play runs over several threads.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "engine/selfplay_run.h"
#include "english/recording_display.h"
#include "game/block_draws.h"
#include "game/computer_turn.h"
#include "game/game.h"

namespace quillmoor {
namespace {

// A game on the table, shown nowhere.
struct BenchTable {
  NullDisplay display;
  SeededRandom random{20261218};
  Game game{display, random, GameOptions{0, {1, 1, 1, 1}}};
};

// A dealt position of thirteen cards a seat, before the opening play.
GameState dealt_position(bool shuffled) {
  BenchTable table;
  table.game.deal(shuffled);
  return table.game.state();
}

// A self-play game stopped after `moves` moves, with the seat that made the
// last one still holding the turn.
GameState position_after(int moves) {
  BenchTable table;
  table.game.start_play();
  for (int i = 1; i < moves && table.game.state().in_play(); ++i) table.game.continue_turn();
  return table.game.state();
}

// The analysis of all thirteen cards of a dealt hand, by the seat after the
// starter, made by `analyse` of each turn.
void analyse_thirteen_cards(benchmark::State& state, void (ComputerTurn::*analyse)()) {
  BenchTable table;
  GameState position = dealt_position(true);
  position.cur_player = position.cur_player % kSeats + 1;
  table.game.load_position(position);
  for (auto _ : state) {
    ComputerTurn turn = table.game.computer_turn(position.cur_player);
    (turn.*analyse)();
    benchmark::DoNotOptimize(turn.record());
  }
}

void BM_FullAnalysisOfThirteenCards(benchmark::State& state) {
  analyse_thirteen_cards(state, &ComputerTurn::analyse_afresh);
}
BENCHMARK(BM_FullAnalysisOfThirteenCards);

// The same turn's analysis when the seat's record already holds the sets of
// the position, as in the turn after a pass.
void BM_KeptAnalysisOfThirteenCards(benchmark::State& state) {
  analyse_thirteen_cards(state, &ComputerTurn::analyse);
}
BENCHMARK(BM_KeptAnalysisOfThirteenCards);

// The copy of the whole state that the next benchmarks make before each move.
void BM_LoadPosition(benchmark::State& state) {
  BenchTable table;
  const GameState position = position_after(12);
  for (auto _ : state) {
    table.game.load_position(position);
    benchmark::DoNotOptimize(table.game.state());
  }
}
BENCHMARK(BM_LoadPosition);

// One computer seat's whole turn (analysis and move) in the middle of a game,
// as Continue makes it; each iteration reloads the position first. From the
// second iteration on, the seat's record holds the analysis of this very
// position, so the turn keeps it.
void BM_ComputerPlay(benchmark::State& state) {
  BenchTable table;
  const GameState position = position_after(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    table.game.load_position(position);
    table.game.continue_turn();
    benchmark::DoNotOptimize(table.game.state());
  }
}
BENCHMARK(BM_ComputerPlay)->Arg(1)->Arg(12)->Arg(40);

// Every position in which a computer seat is to move in two games with all
// seats at one level, each as Continue finds it. Two games' positions stay
// in the cache, as a game's state does while it is played.
std::vector<GameState> turns_at_level(int level) {
  NullDisplay display;
  SeededRandom random(7);
  Game game(display, random, GameOptions{0, {level, level, level, level}});
  std::vector<GameState> positions;
  for (int g = 0; g < 2; ++g) {
    game.start_play();
    while (game.state().in_play()) {
      positions.push_back(game.state());
      game.continue_turn();
    }
  }
  return positions;
}

// One computer turn at the level, averaged over the turns of whole games;
// each iteration loads the next position (BM_LoadPosition) and moves. The
// positions come in their order of play, so each seat's record holds the
// analysis of its turn before, as in a game, except where the list starts
// over.
void BM_ComputerTurnAtLevel(benchmark::State& state) {
  BenchTable table;
  const std::vector<GameState> positions = turns_at_level(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    table.game.load_position(positions[next]);
    table.game.continue_turn();
    benchmark::DoNotOptimize(table.game.state());
    next = next + 1 == positions.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ComputerTurnAtLevel)->Arg(1)->Arg(2)->Arg(3);

// The rule check of the human's set on the unshuffled deal, where seat 1
// holds 3/1 4/4 5/3 6/2 7/1: an accepted opening straight, an accepted opening
// single, and a refused opening single; each iteration reloads the position.
void check_human_play(benchmark::State& state, std::initializer_list<TCard> set) {
  BenchTable table;
  GameState position = dealt_position(false);
  position.sel_count = 0;
  for (const TCard& card : set) position.sel[++position.sel_count] = card;
  table.game.load_position(position);
  const bool expected = table.game.check_human_play();
  for (auto _ : state) {
    table.game.load_position(position);
    if (table.game.check_human_play() != expected) state.SkipWithError("verdict changed");
  }
}
void BM_CheckHumanPlayStraight(benchmark::State& state) {
  check_human_play(
      state, {make_card(7, 1), make_card(3, 1), make_card(5, 3), make_card(4, 4), make_card(6, 2)});
}
void BM_CheckHumanPlaySingle(benchmark::State& state) {
  check_human_play(state, {make_card(3, 1)});
}
void BM_CheckHumanPlayRefused(benchmark::State& state) {
  check_human_play(state, {make_card(4, 4)});
}
BENCHMARK(BM_CheckHumanPlayStraight);
BENCHMARK(BM_CheckHumanPlaySingle);
BENCHMARK(BM_CheckHumanPlayRefused);

// The deal of a game: build the deck, shuffle it, deal and sort the hands,
// find the starter.
void BM_ShuffleAndDeal(benchmark::State& state) {
  BenchTable table;
  for (auto _ : state) {
    table.game.init_deck();
    table.game.shuffle_deck();
    table.game.deal_deck();
    table.game.get_starter();
    benchmark::DoNotOptimize(table.game.state());
  }
}
BENCHMARK(BM_ShuffleAndDeal);

// The shuffle's 1,000-odd draws with its 500 exchanges on the table of deck
// positions made as the draws go.
void BM_DrawAndExchange(benchmark::State& state) {
  SeededRandom random(20261218);
  DeckPositions positions;
  std::iota(positions.begin(), positions.end(), std::uint8_t{0});
  for (auto _ : state) {
    random.shuffle_positions(positions);
    benchmark::DoNotOptimize(positions);
  }
}
BENCHMARK(BM_DrawAndExchange);

// The shuffle's draws alone, each pair of positions only summed, made one
// at a time, as on a processor without 512-bit vectors.
void BM_DrawsOneAtATime(benchmark::State& state) {
  SeededRandom random(20261218);
  for (auto _ : state) {
    unsigned sum = 0;
    draw_exchanges(random, [&sum](std::uint8_t a, std::uint8_t b) { sum += a + b; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DrawsOneAtATime);

// The same draws computed a block at a time, where the processor can; the
// label says which way this processor drew them.
void BM_BlockOfDraws(benchmark::State& state) {
  std::uint64_t generator = 20261218;
  bool wide = true;
  for (auto _ : state) {
    DrawBlock block;
    BlockDraws draws(generator, block);
    wide = draws.from_block() && wide;
    unsigned sum = 0;
    draw_exchanges(draws, [&sum](std::uint8_t a, std::uint8_t b) { sum += a + b; });
    generator = draws.state();
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel(wide ? "a block at a time" : "one at a time");
}
BENCHMARK(BM_BlockOfDraws);

// A whole four-seat game: shuffle, deal and every move to the win.
void BM_SelfPlayGame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  engine::SelfPlay selfplay(1, {level, level, level, level});
  std::uint64_t game = 0;
  for (auto _ : state)
    if (!selfplay.play_game(game++)) state.SkipWithError("a game did not end");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelfPlayGame)->Arg(1)->Arg(2)->Arg(3);

// A self-play run of 32,000 level-1 games on 1 to 8 threads, in wall time;
// the games a second over the threads' count times the one-thread rate is
// how near to linear the run scales. The CPU time is the whole process's:
// when it grows with the threads, the threads slow each other down; when
// only the wall time falls short, they waited for a core.
void BM_SelfPlayThreads(benchmark::State& state) {
  constexpr std::uint64_t kGames = 32000;
  const int threads = static_cast<int>(state.range(0));
  std::uint64_t first = 0;
  for (auto _ : state) {
    const engine::SelfPlayRun run = engine::play_games(1, {1, 1, 1, 1}, first, kGames, threads);
    if (run.unfinished_game) state.SkipWithError("a game did not end");
    first += kGames;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kGames));
}
BENCHMARK(BM_SelfPlayThreads)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace quillmoor
