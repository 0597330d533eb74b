// One computer turn as the table sees it: the order of its calls to the
// display, what the status lines can read while the seat is redrawn, and that
// the turn stays with the seat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "computer_case_runner.h"
#include "english/recording_display.h"
#include "game/computer_turn.h"
#include "game/game.h"
#include "game_fixture.h"

namespace quillmoor::testing {
namespace {

// What the status lines can read at one moment, sampled once inside the redraw and once after the
// turn. The defaults match no case, so a turn that never redraws fails the comparison.
struct Seen {
  int pass_count = -1;
  std::string pass_log = "(not redrawn)";
  bool table_led = false;
  friend bool operator==(const Seen&, const Seen&) = default;
};

// One position with what is expected of its turn. The cases use designated initialisers, which
// must follow the order of declaration here. A field left out keeps its default: Opening gives no
// played, so each of the others holds 13 cards.
struct TurnCase {
  std::string_view name = {};
  std::string_view hand = {};
  std::array<int, kSeats> played = {};
  std::string_view table = {};
  Kind table_kind = no_kind;
  int pass_count = 0;
  std::string_view pass_log = {};
  bool table_led = false;  // the set to beat was led
  std::string_view move = {};
  Seen at_redraw = {};
  Seen after = {};
};

// GoogleTest finds this through the type of the argument, so it has to stay in the namespace of
// TurnCase. A failure then prints the case name instead of the bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.name;
}

// The two Seen columns differ where the turn changes the state on both sides of the redraw. A pass
// writes its digit first, so the log reads 12 while the count is still 1, and 2 only afterwards. A
// lead clears the log 341 before the redraw but keeps the count of 3 until after it; Opening keeps
// its s as well. A set that follows has cleared both by then.
const TurnCase kTurnCases[] = {
    {.name = "Opening",
     .hand = "3/1 3/2 5/1 6/2 7/3 8/4 9/1 10/2 11/3 12/4 13/1 14/2 15/3",
     .pass_count = 3,
     .pass_log = "s",
     .move = "pair 3/1 3/2",
     .at_redraw = {3, "s", true},
     .after = {0, "", true}},
    {.name = "Lead",
     .hand = "4/2 4/3 6/1 9/2 11/3",
     .played = {5, 0, 5, 5},
     .table = "12/1",
     .table_kind = single,
     .pass_count = 3,
     .pass_log = "341",
     .move = "pair 4/2 4/3",
     .at_redraw = {3, "", true},
     .after = {0, "", true}},
    {.name = "FollowWithASet",
     .hand = "4/1 10/3 14/2",
     .played = {5, 0, 5, 5},
     .table = "9/2",
     .table_kind = single,
     .pass_count = 1,
     .pass_log = "1",
     .table_led = true,
     .move = "single 10/3",
     .at_redraw = {0, "", false},
     .after = {0, "", false}},
    {.name = "PassAfterAPassOfSeat1",
     .hand = "4/1 13/1 13/3",
     .played = {5, 0, 5, 5},
     .table = "9/2",
     .table_kind = single,
     .pass_count = 1,
     .pass_log = "1",
     .table_led = true,
     .move = "pass",
     .at_redraw = {1, "12", true},
     .after = {2, "12", true}},
};

class ComputerTurnSeen : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ComputerTurnSeen, RedrawsOnceAfterSettingTheButtonsAndKeepsTheTurn) {
  const TurnCase& c = GetParam();
  RecordingDisplay display;
  SeededRandom random(1);
  Game game(display, random);
  GameState position = make_position({.held = mover_holds(c.hand),
                                      .held_from_rest = others_hold_after_playing(c.played),
                                      .table = std::string(c.table),
                                      .table_kind = c.table_kind,
                                      .pass_count = c.pass_count,
                                      .pass_log = std::string(c.pass_log),
                                      .cur_player = kMover});
  position.table_led = c.table_led;
  game.load_position(position);
  // Checks the case itself: a position that contradicts itself stops here and does not show up
  // later as a wrong move.
  ASSERT_EQ(game.consistency_error(), "");
  // Held by value, because move_text needs the state from before the turn to compare with the one
  // after it.
  const GameState before = game.state();

  Seen seen;
  int pile_at_buttons = -1;
  // Runs inside computer_play, at each call to the display, and so catches states that are gone
  // when the turn returns. It holds references to the locals above, which must outlive the turn.
  display.on_call = [&](const DisplayCall& call) {
    if (call.kind == DisplayCall::update_playmenu) pile_at_buttons = game.state().pile_count;
    if (call.kind == DisplayCall::update_play_screen)
      seen = {game.state().pass_count, game.state().pass_log, game.state().table_led};
  };
  game.computer_play(kMover);

  // The recorded calls are not cleared after load_position, so this list also requires that
  // loading a position calls nothing on the display.
  const std::vector<DisplayCall> expected = {
      {DisplayCall::update_playmenu},
      {DisplayCall::update_play_screen, kMover, 0},
  };
  EXPECT_EQ(display.calls(), expected);
  // The pile has not grown when the buttons are set, so that call comes before the set is laid.
  EXPECT_EQ(pile_at_buttons, before.pile_count);
  EXPECT_EQ(move_text(before, game.state(), kMover), c.move);
  EXPECT_EQ(seen, c.at_redraw);
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((Seen{game.state().pass_count, game.state().pass_log, game.state().table_led}),
            c.after);
  EXPECT_EQ(game.state().cur_player, kMover);
  EXPECT_EQ(game.play_buttons(), (PlayButtons{false, false, true}));
  EXPECT_EQ(game.consistency_error(), "");
}

INSTANTIATE_TEST_SUITE_P(Moves, ComputerTurnSeen, ::testing::ValuesIn(kTurnCases),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                           // The case name becomes part of the test name, so it must be unique and
                           // made of letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST(ComputerTurnWin, IsAnnouncedAfterTheRedrawAndTheCountersAreResetAfterIt) {
  RecordingDisplay display;
  SeededRandom random(1);
  Game game(display, random);
  // The pair of nines beats the pair of fives and is the whole hand, so this one move ends the
  // game. The others still hold eight cards each.
  game.load_position(make_position({.held = mover_holds("9/1 9/2"),
                                    .held_from_rest = others_hold_after_playing({5, 0, 5, 5}),
                                    .table = "5/1 5/2",
                                    .table_kind = pair,
                                    .cur_player = kMover}));

  int played_at_message = -1;
  display.on_call = [&](const DisplayCall& call) {
    if (call.kind == DisplayCall::show_message) played_at_message = game.player(kMover).num_played;
  };
  game.computer_play(kMover);

  const std::vector<DisplayCall> expected = {
      {DisplayCall::update_playmenu},
      {DisplayCall::update_play_screen, kMover, 0},
      {DisplayCall::show_message, 0, 0, "Player 2 wins."},
      {DisplayCall::hide_table},
      {DisplayCall::update_menus},
  };
  EXPECT_EQ(display.calls(), expected);
  // While the message is shown the winner's count still stands at all its slots.
  EXPECT_EQ(played_at_message, kSlots);
  const GameState& s = game.state();
  EXPECT_FALSE(s.in_play());
  EXPECT_EQ(s.cur_player, kMover);
  EXPECT_EQ(s.pass_count, 0);
  EXPECT_EQ(s.pass_log, "");
  EXPECT_EQ(game.consistency_error(), "");
}

// The engine reads the analysis before the move is made: the analysis alone
// sets the buttons and changes nothing in the game.
TEST(ComputerTurnSplit, AnalysisChangesNothingButTheButtons) {
  RecordingDisplay display;
  SeededRandom random(1);
  Game game(display, random);
  // The log 41 says that seats 4 and 1 have passed, so the straight is seat 3's and one more pass,
  // by seat 2, makes the log 412.
  game.load_position(make_position({.held = mover_holds("3/2 5/1 5/2 5/3 12/1 12/4"),
                                    .held_from_rest = others_hold_after_playing({5, 0, 5, 5}),
                                    .table = "3/1 4/2 5/4 6/4 7/1",
                                    .table_kind = straight,
                                    .pass_count = 2,
                                    .pass_log = "41",
                                    .cur_player = kMover}));
  const GameState before = game.state();

  ComputerTurn turn = game.computer_turn(kMover);
  turn.analyse();
  EXPECT_EQ(display.calls(), (std::vector<DisplayCall>{{DisplayCall::update_playmenu}}));
  const GameState& s = game.state();
  EXPECT_EQ(s.pile_count, before.pile_count);
  EXPECT_EQ(s.pile, before.pile);
  EXPECT_EQ(s.table_set, before.table_set);
  EXPECT_EQ(s.table_kind, before.table_kind);
  EXPECT_EQ(s.sel, before.sel);
  EXPECT_EQ(s.pass_count, before.pass_count);
  EXPECT_EQ(s.pass_log, before.pass_log);
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_EQ(s.players[seat].gone, before.players[seat].gone);
    EXPECT_EQ(s.players[seat].num_played, before.players[seat].num_played);
  }
  // The full house is recorded as a candidate even though the move below turns it down, its three
  // of a kind in positions 1 to 3 and its pair in 4 and 5.
  EXPECT_EQ(sets_text(turn.record(), full_house), "5/1 5/2 5/3 12/1 12/4");

  // Position 3 of the full house, a five, beats the table's five of suit 4
  // only by value: 5/3 does not, so the seat passes.
  turn.move();
  EXPECT_EQ(move_text(before, game.state(), kMover), "pass");
  EXPECT_EQ(game.state().pass_log, "412");
}

// The human's Play and Pass hand the turn to seat 1, which moves inside the
// same command; Continue hands it on to seat 2.
class TurnHandOver : public GameFixture {
 protected:
  void SetUp() override {
    // Seat 1 gives the same answer in both tests: 11/2 beats the 5/1 left by a pass as well as the
    // 6/4 laid by the human, and 4/1 beats neither.
    load({.held = {"4/1 11/2", "", "", "6/4 10/1"},
          .held_from_rest = {0, 8, 8, 0},
          .table = "5/1",
          .table_kind = single,
          .cur_player = kHumanSeat});
  }
  const std::vector<DisplayCall> seat_1_answers = {
      {DisplayCall::update_play_screen, kHumanSeat, 0},
      {DisplayCall::update_playmenu},
      {DisplayCall::update_play_screen, 1, 0},
  };
};

TEST_F(TurnHandOver, PlayOfTheHumanLetsSeat1Answer) {
  select("6/4");
  // Drops whatever the selection sent to the display, so that the comparison sees the calls of
  // play_selected alone.
  display.clear();
  game.play_selected();
  EXPECT_EQ(display.calls(), seat_1_answers);
  EXPECT_EQ(game.state().cur_player, 1);
  EXPECT_EQ(to_text(game.state().table_set[1]), "11/2");
  EXPECT_EQ(game.play_buttons(), (PlayButtons{false, false, true}));

  display.clear();
  game.continue_turn();
  EXPECT_EQ(game.state().cur_player, 2);
  // Stops the test before the two indexed reads below if there are fewer calls. Calls after the
  // second are left open.
  ASSERT_GE(display.calls().size(), 2u);
  EXPECT_EQ(display.calls()[0], DisplayCall{DisplayCall::update_playmenu});
  EXPECT_EQ(display.calls()[1], (DisplayCall{DisplayCall::update_play_screen, 2, 0}));
  EXPECT_EQ(game.consistency_error(), "");
}

TEST_F(TurnHandOver, PassOfTheHumanLetsSeat1Answer) {
  game.pass_turn();
  EXPECT_EQ(display.calls(), seat_1_answers);
  EXPECT_EQ(game.state().cur_player, 1);
  EXPECT_EQ(to_text(game.state().table_set[1]), "11/2");
  // The human's pass leaves no trace here, since the set that seat 1 lays clears the count and the
  // log.
  EXPECT_EQ(game.state().pass_count, 0);
  EXPECT_EQ(game.state().pass_log, "");
  EXPECT_EQ(game.consistency_error(), "");
}

}  // namespace
}  // namespace quillmoor::testing
