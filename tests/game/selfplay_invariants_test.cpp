// Whole games of four computer seats, driven through the library's own
// commands: each ends with one winner, every move keeps the game consistent,
// and every analysis on the way puts each card the seat holds in one set and
// is the one a fresh analysis of the position makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "computer_case_runner.h"
#include "english/recording_display.h"
#include "game/computer_turn.h"
#include "game/game.h"
#include "game/rules.h"

namespace quillmoor::testing {
namespace {

constexpr std::uint64_t kGamesPerTable = 40;
// A game lays 52 cards and at most three passes follow each set.
constexpr int kMaxTurns = 4 * kDeckSize;

// The candidate sets of the seat about to move: each is distinct cards the
// seat holds and forms its kind (a flush whose values run is still played as
// a flush); each held card is in exactly one set, except a card that is also
// the fifth card of a second four plus one and, at levels 2 and 3, an ace or
// two held back in no set at all.
void expect_sound_analysis(const AnalysisRecord& r, const GameState& state, int seat) {
  const TPlayer& p = state.players[seat];

  OneBased<int, kSlots> in_sets{};
  OneBased<int, kSlots> in_fours_plus_one{};
  for (Kind k = single; k <= straight_flush; ++k)
    for (int c = 1; c <= r.set_count[k]; ++c) {
      const int n = set_size(k);
      std::vector<TCard> set;
      for (int i = 1; i <= n; ++i) set.push_back(card_of_code(r.cand_sets[k][c][i]));
      auto describe = [&] { return std::string(kind_name(k)) + " " + cards_text(set); };
      for (const TCard& card : set) {
        int slot = 0;
        for (int j = 1; j <= kSlots; ++j)
          if (!p.gone[j] && same_card(p.cards[j], card)) slot = j;
        ASSERT_NE(slot, 0) << describe() << ": a card not held by seat " << seat;
        ++in_sets[slot];
        if (k == four_plus_one) ++in_fours_plus_one[slot];
      }
      std::vector<TCard> sorted = set;
      std::sort(sorted.begin(), sorted.end(),
                [](const TCard& a, const TCard& b) { return beats(b, a); });
      ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end(), same_card), sorted.end())
          << describe() << ": a card twice";
      CardSet in_order;
      for (int i = 1; i <= n; ++i) in_order[i] = sorted[static_cast<std::size_t>(i - 1)];
      const Kind recognised = recognise_kind(in_order, n);
      EXPECT_TRUE(recognised == k || (k == flush && recognised == straight_flush))
          << describe() << ": recognised as " << kind_name(recognised);
    }
  EXPECT_EQ(r.set_count[straight_flush], 0);
  for (int j = 1; j <= kSlots; ++j) {
    if (p.gone[j]) continue;
    const TCard& card = p.cards[j];
    const bool held_back = in_sets[j] == 0 && p.strategy >= 2 && card.value >= kAce;
    const bool second_fifth = in_sets[j] == 2 && in_fours_plus_one[j] == 2;
    EXPECT_TRUE(in_sets[j] == 1 || held_back || second_fifth)
        << "seat " << seat << ": " << to_text(card) << " in " << in_sets[j] << " sets";
  }
}

// The analysis of the seat's turn in the state, made in a game of its own
// that has analysed nothing before.
AnalysisRecord fresh_analysis(const GameState& state, int seat) {
  NullDisplay display;
  SeededRandom random(0);
  Game probe(display, random);
  GameState position = state;
  position.cur_player = seat;
  probe.load_position(position);
  ComputerTurn turn = probe.computer_turn(seat);
  turn.analyse();
  return turn.record();
}

// A game keeps each seat's candidate sets from turn to turn; the sets a turn
// played from must be those a fresh analysis of its position forms.
void expect_same_sets(const AnalysisRecord& played_from, const AnalysisRecord& fresh) {
  for (Kind k = single; k <= straight_flush; ++k)
    EXPECT_EQ(sets_text(played_from, k), sets_text(fresh, k)) << kind_name(k);
}

// The calls of one computer turn: the buttons, the seat's redraw and, when
// the seat has laid its last card, the end of the game.
void expect_turn_calls(const std::vector<DisplayCall>& calls, int seat, bool won) {
  std::vector<DisplayCall> expected = {
      {DisplayCall::update_playmenu},
      {DisplayCall::update_play_screen, seat, 0},
  };
  if (won) {
    expected.push_back(
        {DisplayCall::show_message, 0, 0, "Player " + std::to_string(seat) + " wins."});
    expected.push_back({DisplayCall::hide_table});
    expected.push_back({DisplayCall::update_menus});
  }
  EXPECT_EQ(calls, expected);
}

void play_whole_game(std::uint64_t seed, const std::array<int, kSeats>& levels) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  RecordingDisplay display;
  SeededRandom random(seed);
  Game game(display, random, GameOptions{0, levels});
  game.start_play();
  const GameState& s = game.state();
  ASSERT_EQ(game.consistency_error(), "");
  ASSERT_GT(s.pile_count, 0) << "the starter opens inside Start Play";
  ASSERT_TRUE(std::any_of(s.pile.begin(), s.pile.begin() + s.pile_count, is_lowest_card));
  const std::vector<DisplayCall>& started = display.calls();
  ASSERT_GE(started.size(), 3u);
  EXPECT_EQ(std::vector<DisplayCall>(started.end() - 2, started.end()),
            (std::vector<DisplayCall>{{DisplayCall::update_playmenu},
                                      {DisplayCall::update_play_screen, s.cur_player, 0}}));

  int last_mover = s.cur_player;
  for (int turn = 0; s.in_play(); ++turn) {
    ASSERT_LT(turn, kMaxTurns) << "the game does not end";
    const int seat = s.cur_player % kSeats + 1;
    const AnalysisRecord fresh = fresh_analysis(s, seat);
    expect_sound_analysis(fresh, s, seat);
    display.clear();
    game.continue_turn();
    ASSERT_EQ(s.cur_player, seat);
    // A turn of the seat, made only to read the record the move was made from.
    expect_same_sets(game.computer_turn(seat).record(), fresh);
    ASSERT_EQ(game.consistency_error(), "");
    expect_turn_calls(display.calls(), seat, !s.in_play());
    last_mover = seat;
  }

  int winners = 0;
  for (int seat = 1; seat <= kSeats; ++seat) winners += s.players[seat].num_played == kSlots;
  EXPECT_EQ(winners, 1);
  EXPECT_EQ(s.players[last_mover].num_played, kSlots);
}

class SelfPlay : public ::testing::TestWithParam<std::array<int, kSeats>> {};

TEST_P(SelfPlay, EveryGameEndsWithOneWinnerAndStaysConsistent) {
  for (std::uint64_t seed = 1; seed <= kGamesPerTable; ++seed) {
    play_whole_game(seed, GetParam());
    if (HasFatalFailure() || HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SelfPlay,
                         ::testing::Values(std::array<int, kSeats>{1, 1, 1, 1},
                                           std::array<int, kSeats>{2, 2, 2, 2},
                                           std::array<int, kSeats>{3, 3, 3, 3},
                                           std::array<int, kSeats>{1, 2, 3, 2}),
                         [](const ::testing::TestParamInfo<std::array<int, kSeats>>& info) {
                           std::string name = "Levels";
                           for (int level : info.param) name += std::to_string(level);
                           return name;
                         });

}  // namespace
}  // namespace quillmoor::testing
