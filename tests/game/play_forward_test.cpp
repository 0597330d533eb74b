// A search copies a game on purpose and plays the copy forward through the
// moves: the copy must get exactly what the game gets, and its moves must
// allocate nothing. Its own program, as it counts every allocation made
// through operator new.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "counted_allocations.h"
#include "deal_seeds.h"
#include "english/recording_display.h"
#include "game/expert.h"
#include "game/game.h"

namespace quillmoor::testing {
namespace {

static_assert(!std::is_copy_constructible_v<Game> && !std::is_copy_assignable_v<Game>,
              "a game is copied only on purpose, through load_position");

// The person's move, through the table's commands, which go on to the move
// of the computer seat after it: the opening three of diamonds; with control,
// or on a single it beats, the highest card; otherwise a pass, which the
// one-card rule then allows. No command is refused, so none shows a message.
void person_moves(Game& game) {
  const GameState& s = game.state();
  const Seat seat = s.cur_player;
  const Slot highest = game.find_largest_card(seat);
  const bool lays =
      s.pile_count == 0 || s.has_control() ||
      (s.table_kind == single && beats(s.players[seat].cards[highest], s.table_set[1]));
  if (!lays) {
    ASSERT_TRUE(game.human_pass());
  } else {
    game.on_card_click(kSlots * (seat - 1) + (s.pile_count == 0 ? 1 : highest));
    ASSERT_TRUE(game.human_play());
  }
  if (s.in_play() && !s.players[s.cur_player].is_human) game.computer_play(s.cur_player);
}

// One move in the game and the same in its copy, after which the two must be
// the same game: the person's through the same commands in both, a computer
// seat's through Continue in the game and through the moves in the copy, as
// a search makes it.
void expect_same_move(Game& game, Game& copy, long& copy_allocations) {
  const bool persons_turn = game.human_to_move();
  if (persons_turn)
    person_moves(game);
  else
    game.continue_turn();

  const long before = allocations_made();
  if (persons_turn) {
    person_moves(copy);
  } else {
    copy.hand_on();
    const Seat seat = copy.state().cur_player;
    if (!copy.player(seat).is_human) copy.computer_turn(seat).run();
  }
  copy_allocations += allocations_made() - before;
  ASSERT_EQ(copy.state(), game.state());
  ASSERT_EQ(copy.consistency_error(), "");
}

struct PlayForwardCase {
  const char* name;
  Seat human_seat;
  std::array<int, kSeats> strategies;
  int moves_before_copy;
};

class PlayForward : public ::testing::TestWithParam<PlayForwardCase> {};

TEST_P(PlayForward, ACopiedGamePlaysOnAsTheGameAndAllocatesNothing) {
  const PlayForwardCase& c = GetParam();
  // One copy for every game, as a search keeps one: what it held before and
  // the records of its seats' earlier turns change nothing.
  NullDisplay copy_display;
  SeededRandom copy_random(0);
  Game copy(copy_display, copy_random, GameOptions{c.human_seat, c.strategies});
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RecordingDisplay display;
    SeededRandom random(seed);
    Game game(display, random, GameOptions{c.human_seat, c.strategies});
    game.start_play();
    for (int move = 0; move < c.moves_before_copy && game.state().in_play(); ++move) {
      if (game.human_to_move())
        person_moves(game);
      else
        game.continue_turn();
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(game.state().in_play()) << "the game ended before it was copied";

    copy.load_position(game.state());
    long copy_allocations = 0;
    for (int move = 0; game.state().in_play(); ++move) {
      ASSERT_LT(move, 4 * kDeckSize) << "the game does not end";
      expect_same_move(game, copy, copy_allocations);
      if (HasFatalFailure()) return;
    }
    EXPECT_FALSE(copy.state().in_play());
    EXPECT_EQ(copy_allocations, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PlayForward,
    ::testing::Values(PlayForwardCase{"Computers1111After10", 0, {1, 1, 1, 1}, 10},
                      PlayForwardCase{"Computers1232After25", 0, {1, 2, 3, 2}, 25},
                      PlayForwardCase{"Computers3333After5", 0, {3, 3, 3, 3}, 5},
                      PlayForwardCase{"PersonAtSeat4After12", kHumanSeat, {2, 3, 1, 1}, 12}),
    [](const ::testing::TestParamInfo<PlayForwardCase>& info) {
      return std::string(info.param.name);
    });

// The Expert plays thousands of games forward in every decision; none of
// them, nor anything else it does, allocates.
TEST(ExpertSearch, ADecisionAllocatesNothing) {
  NullDisplay display;
  SeededRandom random(41);
  Game game(display, random, GameOptions{0, {4, 1, 2, 3}});
  game.deal(true);
  int decisions = 0;
  while (game.state().in_play()) {
    const Seat seat = game.state().cur_player;
    if (game.player(seat).strategy == kExpertLevel) {
      const long before = allocations_made();
      const ExpertMove move = expert_move(game);
      EXPECT_EQ(allocations_made() - before, 0) << "decision " << decisions;
      ++decisions;
      static_cast<void>(move);
    }
    game.computer_play(seat);
    if (game.state().in_play()) game.hand_on();
  }
  EXPECT_GT(decisions, 3);
}

}  // namespace
}  // namespace quillmoor::testing
